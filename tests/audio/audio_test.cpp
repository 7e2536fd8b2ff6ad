// Sound on a real audio server: a private PulseAudio with a null sink, whose monitor is recorded
// while the real window starts a new game and the computer answers a stone. The new-game sound
// must arrive in full and the computer's stone sound after it. Also what a desktop mixer sees of
// us, and the jingle's bounds: a stalled server, and the program's end.
//
// Skips (with the reason) where PulseAudio or its tools are missing; a server of our own that
// will not start, or a back end that cannot reach it, is a failure.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <thread>
#include <vector>

#include "dialogfixture.h"
#include "platform/sound/pulse/pulsesoundbackend.h"
#include "platform/resources/resources.h"
#include "platform/sound/wave.h"

namespace {

constexpr int RATE = 22050;
constexpr int FRAME = RATE / 100;  // loudness is compared in 10 ms frames

// Loudness (RMS) of every 10 ms frame of 16-bit mono samples, from sample `first` on, at most
// `count` frames.
std::vector<double> Envelope(const QByteArray& pcm, qsizetype first = 0,
                             qsizetype count = std::numeric_limits<qsizetype>::max()) {
    const auto* s = reinterpret_cast<const std::int16_t*>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    std::vector<double> frames;
    for (qsizetype start = qMax<qsizetype>(first, 0);
         start + FRAME <= n && qsizetype(frames.size()) < count; start += FRAME) {
        double sum = 0;
        for (int k = 0; k < FRAME; ++k) sum += double(s[start + k]) * s[start + k];
        frames.push_back(std::sqrt(sum / FRAME));
    }
    return frames;
}

std::vector<double> ClipEnvelope(int id) {
    const platform::WaveClip clip = platform::ParseWave(platform::LoadWaveResource(id));
    return Envelope(platform::ToMono16(clip, RATE));
}

struct Match {
    int frame = -1;          // where the clip starts in the recording
    double correlation = 0;  // of the loudness shapes, 1 = identical
    double gain = 0;         // recorded loudness / clip loudness
};

// Where the clip's loudness shape fits the recording best, searching from frame `from` on.
Match Find(const std::vector<double>& rec, const std::vector<double>& clip, int from) {
    Match best;
    const int n = static_cast<int>(clip.size());
    double clipEnergy = 0;
    for (double v : clip) clipEnergy += v * v;
    for (int at = from; at + n <= static_cast<int>(rec.size()); ++at) {
        double dot = 0, recEnergy = 0;
        for (int k = 0; k < n; ++k) {
            dot += rec[at + k] * clip[k];
            recEnergy += rec[at + k] * rec[at + k];
        }
        if (recEnergy <= 0) continue;
        const double c = dot / std::sqrt(recEnergy * clipEnergy);
        if (c > best.correlation) best = {at, c, std::sqrt(recEnergy / clipEnergy)};
    }
    return best;
}

// The match moved to the sample where the clip's frames line up with the recording's: on the
// recording's own 10 ms grid a short clip's level depends on where within a frame it happened
// to start (up to a third lower for the 90 ms stone sound), which says nothing about the sound.
Match Align(const QByteArray& pcm, const std::vector<double>& clip, const Match& coarse) {
    Match best = coarse;
    const qsizetype n = qsizetype(clip.size());
    double clipEnergy = 0;
    for (double v : clip) clipEnergy += v * v;
    for (qsizetype shift = -FRAME + 1; shift < FRAME; ++shift) {
        const std::vector<double> rec = Envelope(pcm, qsizetype(coarse.frame) * FRAME + shift, n);
        if (qsizetype(rec.size()) < n) continue;
        double dot = 0, recEnergy = 0;
        for (qsizetype k = 0; k < n; ++k) {
            dot += rec[k] * clip[k];
            recEnergy += rec[k] * rec[k];
        }
        if (recEnergy <= 0) continue;
        const double c = dot / std::sqrt(recEnergy * clipEnergy);
        if (c > best.correlation) best = {coarse.frame, c, std::sqrt(recEnergy / clipEnergy)};
    }
    return best;
}

class RealAudioTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        for (const char* tool : {"pulseaudio", "parec"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        ASSERT_TRUE(m_dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir.path());
        env.insert("HOME", m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                      "--load=module-null-sink sink_name=nullsink rate=44100",
                                      "--load=module-native-protocol-unix", "--log-level=0"});
        const QString socket = m_dir.path() + "/pulse/native";
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && waited.elapsed() < 30000) QTest::qWait(50);
        ASSERT_TRUE(QFile::exists(socket)) << "our PulseAudio server did not start";

        // The program and the recorder both talk to our server only.
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        m_recorder.setProcessEnvironment([&] {
            QProcessEnvironment e = env;
            e.insert("PULSE_SERVER", "unix:" + socket);
            return e;
        }());
        m_recorder.setStandardOutputFile(m_dir.path() + "/recording.raw");
        m_recorder.start(
            "parec", {"-d", "nullsink.monitor", "--format=s16le", QString("--rate=%1").arg(RATE),
                      "--channels=1", "--latency-msec=20"});
        ASSERT_TRUE(m_recorder.waitForStarted(10000)) << "parec did not start";

        m_backend = platform::CPulseSoundBackend::Connect();
        ASSERT_TRUE(m_backend) << "the sound back end could not connect to our PulseAudio";
        platform::SetSoundBackend(m_backend);
        // The recorder really records before the first sound.
        QFile recording(m_dir.path() + "/recording.raw");
        waited.restart();
        while (recording.size() < 4 * RATE / 10 && waited.elapsed() < 30000) QTest::qWait(20);
        ASSERT_GT(recording.size(), 0) << "parec records nothing from our server";
    }

    void TearDown() override {
        platform::SetSoundBackend(nullptr);
        m_backend.reset();
        Stop(m_recorder);
        Stop(m_server);
        qunsetenv("PULSE_SERVER");
        DialogFixture::TearDown();
    }

    static void Stop(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(5000)) p.kill();
        p.waitForFinished(5000);
    }

    QString SinkInputs() {
        QProcess pactl;
        pactl.setProcessEnvironment(m_recorder.processEnvironment());
        pactl.start("pactl", {"list", "sink-inputs"});
        pactl.waitForFinished(10000);
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }

    // What parec has written so far; it keeps recording.
    QByteArray RecordedSoFar() const {
        QFile file(m_dir.path() + "/recording.raw");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Waits until the recording from sample `from` on holds sound (a 10 ms frame above the
    // silence the null sink gives); returns the sample where it begins, or -1 after 30 s.
    qsizetype WaitForSound(qsizetype from) const {
        QElapsedTimer waited;
        waited.start();
        do {
            const std::vector<double> frames = Envelope(RecordedSoFar(), from);
            for (std::size_t k = 0; k < frames.size(); ++k) {
                if (frames[k] > SILENCE) return from + qsizetype(k) * FRAME;
            }
            QTest::qWait(10);
        } while (waited.elapsed() < 30000);
        return -1;
    }

    // Waits until the recording holds `samples` samples; false after 30 s.
    bool WaitForRecording(qsizetype samples) const {
        return QTest::qWaitFor([&] { return RecordedSoFar().size() / 2 >= samples; }, 30000);
    }

    qint64 JingleMsWhenCut(const std::function<void()>& cut);

    static qsizetype ClipSamples(int id) { return platform::LoadWaveSamples(id, RATE).size() / 2; }

    static constexpr double SILENCE = 50;  // RMS of a 10 ms frame, of 32767

    QByteArray Recording() {
        Stop(m_recorder);
        QFile file(m_dir.path() + "/recording.raw");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    std::shared_ptr<platform::CPulseSoundBackend> m_backend;
};

TEST_F(RealAudioTest, NewGameSoundThenTheComputersStoneArriveInFull) {
    PointAt(-100, -100);  // off the board: no hover ticks cut into the sounds
    Start();
    // The new-game sound plays to its end (the recording holds all of it, and half a second)...
    const qsizetype newGameAt = WaitForSound(0);
    ASSERT_GE(newGameAt, 0) << "the new-game sound never arrived";
    ASSERT_TRUE(WaitForRecording(newGameAt + ClipSamples(164) + RATE / 2));
    // ...before the stone, answered at once with the opening reply and its sound.
    const qsizetype clickedAt = RecordedSoFar().size() / 2;
    ClickCell(7, 7);
    const qsizetype stoneAt = WaitForSound(clickedAt);
    ASSERT_GE(stoneAt, 0) << "the stone sound never arrived";
    ASSERT_TRUE(WaitForRecording(stoneAt + ClipSamples(157) + RATE / 2));

    const QByteArray pcm = Recording();
    const std::vector<double> rec = Envelope(pcm);
    ASSERT_GT(rec.size(), 250u) << "the recording is too short";

    const std::vector<double> newGame = ClipEnvelope(164);
    const std::vector<double> stone = ClipEnvelope(157);
    const Match first = Align(pcm, newGame, Find(rec, newGame, 0));
    EXPECT_GT(first.correlation, 0.9) << "the new-game sound is not in the recording";
    EXPECT_GT(first.gain, 0.5) << "the new-game sound arrived too quiet (cut short?)";
    EXPECT_LT(first.gain, 2.0);

    const int after = first.frame + static_cast<int>(newGame.size());
    const Match second = Align(pcm, stone, Find(rec, stone, after - 5));
    EXPECT_GT(second.correlation, 0.9) << "the stone sound is not after the new-game sound";
    EXPECT_GT(second.gain, 0.95) << "the stone sound arrived too quiet (its start cut off?)";
    EXPECT_LT(second.gain, 2.0);
    EXPECT_GE(second.frame, after - 5) << "the stone sound started before the new-game sound ended";
    std::cout << "new-game sound at " << first.frame * 10 << " ms (shape " << first.correlation
              << ", level " << first.gain << "), stone sound at " << second.frame * 10
              << " ms (shape " << second.correlation << ", level " << second.gain << ")\n";
}

// A mixer lists us by name and icon, with the role "game"; and between sounds our stream rests
// (corked), so the server and the sound device can go idle.
TEST_F(RealAudioTest, StreamCarriesTheDesktopNamesAndRestsBetweenSounds) {
    if (QStandardPaths::findExecutable("pactl").isEmpty()) GTEST_SKIP() << "pactl is not installed";
    platform::PlaySound(157, platform::SND_RESOURCE | platform::SND_ASYNC);
    QString inputs;
    QElapsedTimer waited;
    waited.start();
    do {
        QTest::qWait(100);
        inputs = SinkInputs();
    } while (!inputs.contains("Corked: yes") && waited.elapsed() < 10000);

    for (const char* property : {"application.name = \"Quillfen\"", "application.id = \"quillfen\"",
                                 "application.icon_name = \"quillfen\"", "media.role = \"game\""}) {
        EXPECT_TRUE(inputs.contains(property)) << property << " is missing in\n"
                                               << inputs.toStdString();
    }
    EXPECT_TRUE(inputs.contains("Corked: yes")) << "the stream never rests";
    EXPECT_FALSE(inputs.contains("Corked: no")) << inputs.toStdString();
}

// A server that stops answering (here: stopped by a signal) holds a synchronous sound no longer
// than its length plus a margin, so a burning run always ends. The generous wait below only
// tells a bounded sound from one that never returns.
TEST_F(RealAudioTest, AStalledServerCannotHoldASynchronousSoundForEver) {
    const qint64 server = m_server.processId();
    ASSERT_EQ(::kill(pid_t(server), SIGSTOP), 0);
    auto played = std::async(std::launch::async, [this] { m_backend->PlaySync(157); });
    const bool returned = played.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    m_backend->PlayAsync(157);  // does not block on the stalled server either
    ::kill(pid_t(server), SIGCONT);
    EXPECT_TRUE(returned) << "the synchronous sound waited on the stalled server for ever";
}

// The jingle played on a worker, and `cut` run once it is heard in the recording; how long the
// jingle's call took, or -1 when it was never heard. The tests bound it by the jingle's own
// length: the fault they catch is a jingle that plays to its end.
qint64 RealAudioTest::JingleMsWhenCut(const std::function<void()>& cut) {
    const qsizetype before = RecordedSoFar().size() / 2;
    QElapsedTimer elapsed;
    std::thread worker([&] {
        elapsed.start();
        platform::PlaySound(161, platform::SND_RESOURCE | platform::SND_NODEFAULT);
    });
    const bool heard = WaitForSound(before) >= 0;
    cut();
    worker.join();
    return heard ? elapsed.elapsed() : -1;
}

qint64 JingleMs() {
    return platform::DurationUs(platform::LoadWaveSamples(161, RATE).size(), RATE) / 1000;
}

// The program's end while the jingle plays: shutting sound down cuts it short at once.
TEST_F(RealAudioTest, ShuttingDownCutsTheJingleShort) {
    const qint64 took = JingleMsWhenCut([] { platform::ShutdownSound(); });
    ASSERT_GE(took, 0) << "the jingle never played";
    EXPECT_LT(took, JingleMs()) << "the jingle played to its end";
}

// Any sound replaces the one playing, the jingle included: the jingle's call returns at once, so
// that a burning run ends at the next tick (the hover click here).
TEST_F(RealAudioTest, AnAsynchronousSoundCutsTheJingleShort) {
    const qint64 took = JingleMsWhenCut(
        [] { platform::PlaySound(159, platform::SND_RESOURCE | platform::SND_ASYNC); });
    ASSERT_GE(took, 0) << "the jingle never played";
    EXPECT_LT(took, JingleMs()) << "the jingle played to its end under the click";
}

// The server goes away and comes back (killed and restarted, as a desktop session may do): the
// next sound connects again, and is heard.
TEST_F(RealAudioTest, AfterTheServerRestartsTheNextSoundIsHeard) {
    platform::PlaySound(157, platform::SND_RESOURCE | platform::SND_ASYNC);
    ASSERT_GE(WaitForSound(0), 0) << "no sound before the restart";
    Stop(m_recorder);
    Stop(m_server);
    platform::PlaySound(157, platform::SND_RESOURCE | platform::SND_ASYNC);  // nobody there

    const QString socket = m_dir.path() + "/pulse/native";
    m_server.start();  // the same server, the same socket
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 30000))
        << "our PulseAudio server did not start again";
    m_recorder.start();
    ASSERT_TRUE(m_recorder.waitForStarted(10000));
    ASSERT_TRUE(WaitForRecording(RATE / 5)) << "parec records nothing from the new server";
    const qsizetype before = RecordedSoFar().size() / 2;

    platform::PlaySound(164, platform::SND_RESOURCE | platform::SND_ASYNC);
    EXPECT_GE(WaitForSound(before), 0) << "silent after the server came back";
}

}  // namespace
