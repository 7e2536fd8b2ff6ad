// The sound service's two semantics and its shutdown, the worker thread's life, and the
// message box hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <thread>

#include "platform/sound/qt/audiosinkbackend.h"
#include "platform/window/messagebox.h"
#include "platform/resources/resources.h"
#include "platform/sound/recordingsoundbackend.h"
#include "platform/sound/soundservice.h"
#include "platform/sound/wave.h"
#include "platform/winthread.h"

namespace {

class SoundService : public ::testing::Test {
protected:
    void SetUp() override { platform::SetSoundBackend(recorder); }
    void TearDown() override {
        recorder->HoldSynchronous(false);
        platform::SetSoundBackend(nullptr);
    }
    std::shared_ptr<platform::CRecordingSoundBackend> recorder =
        std::make_shared<platform::CRecordingSoundBackend>();
};

TEST_F(SoundService, AsyncAndSyncReachTheBackEndInOrder) {
    platform::PlaySound(4, platform::SND_RESOURCE | platform::SND_ASYNC);
    platform::PlaySound(161, platform::SND_RESOURCE | platform::SND_NODEFAULT);
    const std::vector<platform::SoundRecord> expected = {{4, false}, {161, true}};
    EXPECT_EQ(recorder->Records(), expected);
}

TEST_F(SoundService, WithoutABackEndNothingPlays) {
    platform::SetSoundBackend(nullptr);
    EXPECT_FALSE(platform::PlaySound(4, platform::SND_ASYNC));
}

unsigned PlayJingle(void*) {
    platform::PlaySound(161, platform::SND_RESOURCE | platform::SND_NODEFAULT);
    return 0;
}

TEST_F(SoundService, HeldSynchronousSoundKeepsItsWorkerActiveUntilReleased) {
    recorder->HoldSynchronous(true);
    std::unique_ptr<CWinThread> worker(
        AfxBeginThread(&PlayJingle, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    worker->m_bAutoDelete = false;
    std::uint32_t code = 0;
    worker->GetExitCodeThread(&code);
    EXPECT_EQ(code, STILL_ACTIVE);  // suspended: not started yet
    EXPECT_TRUE(recorder->Records().empty());

    worker->ResumeThread();
    while (recorder->SynchronousInProgress() == 0) std::this_thread::yield();
    worker->GetExitCodeThread(&code);
    EXPECT_EQ(code, STILL_ACTIVE);

    recorder->HoldSynchronous(false);
    worker->WaitForExit();
    worker->GetExitCodeThread(&code);
    EXPECT_EQ(code, 0u);
}

// The end of the program while a winning run burns: the jingle's worker sits in a held
// synchronous sound (a real jingle would play for 1.75 s more).
class SoundShutdown : public ::testing::Test {
protected:
    // A recorder that notes the thread its destructor runs on.
    class CNotingBackend : public platform::CRecordingSoundBackend {
    public:
        explicit CNotingBackend(std::thread::id* destroyedOn) : m_pDestroyedOn(destroyedOn) {}
        ~CNotingBackend() override { *m_pDestroyedOn = std::this_thread::get_id(); }

    private:
        std::thread::id* m_pDestroyedOn;
    };

    void SetUp() override {
        auto backend = std::make_shared<CNotingBackend>(&destroyedOn);
        backend->HoldSynchronous(true);
        recorder = backend.get();
        platform::SetSoundBackend(std::move(backend));  // the service holds the only reference
        worker.reset(
            AfxBeginThread(&PlayJingle, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        worker->m_bAutoDelete = false;
        worker->ResumeThread();
        while (recorder->SynchronousInProgress() == 0) std::this_thread::yield();
    }
    void TearDown() override {
        platform::SetSoundBackend(nullptr);
        if (worker) worker->WaitForExit();
    }

    std::thread::id destroyedOn;
    platform::CRecordingSoundBackend* recorder = nullptr;  // owned by the sound service
    std::unique_ptr<CWinThread> worker;
};

TEST_F(SoundShutdown, CutsTheJingleShortAndSilencesLaterSounds) {
    platform::ShutdownSound();  // would wait for ever if the held jingle were not released

    worker->WaitForExit();
    std::uint32_t code = STILL_ACTIVE;
    worker->GetExitCodeThread(&code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(platform::CurrentSoundBackend(), nullptr);
    EXPECT_FALSE(platform::PlaySound(4, platform::SND_RESOURCE | platform::SND_ASYNC));
    platform::ShutdownSound();  // a second time: nothing left to do
}

TEST_F(SoundShutdown, DestroysTheBackEndOnTheThreadThatShutsDown) {
    // Dropping the back end while the worker plays would leave the worker the last owner.
    platform::ShutdownSound();
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
    worker->WaitForExit();
}

// Qt's sink (or, without an audio device, the wait that stands in for the sound) plays the
// jingle on a worker while `cut` runs once the jingle has begun; returns how long the jingle's
// call took, or -1 when it never began. The bound the tests hold it to is the clip's own length:
// the fault they catch is a jingle that plays (or is waited for) to its end.
qint64 JingleMsWhenCut(platform::CAudioSinkBackend& backend,
                       const std::function<void(platform::CAudioSinkBackend&)>& cut) {
    QElapsedTimer elapsed;
    std::thread worker([&] {
        elapsed.start();
        backend.PlaySync(161);
    });
    // Cut only once the sound has begun, or the test would not see it cut.
    const bool begun = QTest::qWaitFor([&] { return backend.SynchronousInProgress() == 1; }, 30000);
    cut(backend);
    worker.join();
    return begun ? elapsed.elapsed() : -1;
}

qint64 JingleMs() {
    return platform::DurationUs(platform::LoadWaveSamples(161, 22050).size(), 22050) / 1000;
}

// Closing cuts a synchronous sound short on the thread that plays it.
TEST(AudioSinkBackend, CloseCutsASynchronousSoundShort) {
    ASSERT_GT(JingleMs(), 1000);
    platform::CAudioSinkBackend backend;
    const qint64 took = JingleMsWhenCut(backend, [](auto& b) { b.Close(); });
    ASSERT_GE(took, 0) << "the synchronous sound never began";
    EXPECT_LT(took, JingleMs());

    backend.PlaySync(161);  // closed: returns at once, and so does the asynchronous kind
    backend.PlayAsync(157);
}

// An asynchronous sound replaces whatever plays, the jingle included: the synchronous call
// returns then, as on every back end.
TEST(AudioSinkBackend, AnAsynchronousSoundCutsASynchronousSoundShort) {
    ASSERT_GT(JingleMs(), 1000);
    platform::CAudioSinkBackend backend;
    const qint64 took = JingleMsWhenCut(backend, [](auto& b) { b.PlayAsync(159); });
    ASSERT_GE(took, 0) << "the synchronous sound never began";
    EXPECT_LT(took, JingleMs());
}

TEST_F(SoundService, AnAsynchronousSoundReleasesAHeldSynchronousOne) {
    recorder->HoldSynchronous(true);
    std::thread worker([] { platform::PlaySound(161, platform::SND_RESOURCE); });
    while (recorder->SynchronousInProgress() == 0) std::this_thread::yield();
    platform::PlaySound(159, platform::SND_RESOURCE | platform::SND_ASYNC);
    worker.join();  // would wait for ever if the click left the jingle playing
    EXPECT_EQ(recorder->Ids(), (std::vector<int>{161, 159}));
}

unsigned ReturnSeven(void*) {
    return 7;
}

TEST(WinThread, KeepsItsObjectAndExitCodeAfterTheThreadEnds) {
    std::unique_ptr<CWinThread> worker(
        AfxBeginThread(&ReturnSeven, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    worker->m_bAutoDelete = false;
    worker->ResumeThread();
    worker->WaitForExit();
    std::uint32_t code = 0;
    EXPECT_TRUE(worker->GetExitCodeThread(&code));
    EXPECT_EQ(code, 7u);
}

TEST(MessageBox, ResponderAnswersAndSeesTheQuestion) {
    std::vector<platform::MessageBoxRequest> asked;
    platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest& r) {
        asked.push_back(r);
        return platform::IDNO;
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("退出吗？"), QStringLiteral("Tessaroll"),
                                   platform::MB_YESNO),
              platform::IDNO);
    platform::SetMessageBoxResponder({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("退出吗？"));
}

// Compositors that place every window themselves put a transient one over its parent.
TEST(MessageBox, RealBoxIsTransientForItsOwner) {
    QWidget owner;
    owner.show();
    const QWindow* parent = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        parent = box->windowHandle()->transientParent();
        box->close();
    });
    platform::MessageBox(&owner, QStringLiteral("x"), QStringLiteral("Tessaroll"), platform::MB_OK);
    EXPECT_EQ(parent, owner.windowHandle());
}

// The real box: Chinese button labels, and the answer of the button pressed.
TEST(MessageBox, RealBoxHasChineseButtonsAndReturnsThePressedOne) {
    QStringList labels;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) labels << b->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().startsWith(QStringLiteral("是"))) b->click();
        }
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("退出吗？"), QStringLiteral("Tessaroll"),
                                   platform::MB_YESNO),
              platform::IDYES);
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));

    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("确定"));
        box->buttons()[0]->click();
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("x"), QStringLiteral("Tessaroll"),
                                   platform::MB_OK),
              platform::IDOK);
}

}  // namespace
