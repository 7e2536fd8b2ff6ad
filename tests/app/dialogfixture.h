// The real main window on the offscreen platform, with sounds recorded instead of played,
// message boxes answered by the test, animations reduced to one frame, the pointer where the
// test puts it, and the random generator's clock fixed, so every game is reproducible.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <vector>

#include "app/quillfendlg.h"
#include "platform/window/messagebox.h"
#include "platform/sound/recordingsoundbackend.h"
#include "platform/sound/soundservice.h"

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Input as a user gives it.
    void ClickAt(int px, int py);
    void ClickCell(int x, int y) { ClickAt(30 + 40 * x, 30 + 40 * y); }
    // Clicks `preferred` if it is empty, else the first empty intersection; returns the one
    // clicked. Keeps tests independent of where the computer happened to reply.
    CellPos ClickFreeCell(CellPos preferred);
    void ClickButton(CBitmapButton& button);
    void Start() { ClickButton(dlg->m_btnStart); }
    void Undo() { ClickButton(dlg->m_btnUndo); }
    void Tick(int n = 1);
    // Moves the pointer over the window; a point outside it means the pointer has left.
    void PointAt(int px, int py);
    void PointAtCell(int x, int y) { PointAt(30 + 40 * x, 30 + 40 * y); }

    // Reading the window.
    unsigned char Cell(int x, int y) const { return dlg->m_board[BoardIndex(x, y)]; }
    std::vector<int> Sounds() const { return sound->Ids(); }
    int CountSound(int id) const;
    QRgb WindowPixel(int px, int py) const { return dlg->WindowImage().pixel(px, py); }
    // The board as painting composes it now: background and stones, nothing drawn over them.
    QImage Composed() const;
    // The window picture a new window in dlg's state, on dlg's screen, shows after its first
    // tick (which composes everything), with flame frame `flame` burning if a run burns.
    QImage WholeComposition(int flame) const;
    // Client pixels of the left board area where the window differs from Composed(), outside
    // the cell square of `marked` (a marker's pixels there are allowed).
    std::vector<QPoint> DifferencesOutsideCell(CellPos marked) const;

    // Puts stones on the board and into the history in the order given, as if played; the
    // last stone becomes the last move.
    void Play(const std::vector<CellPos>& stones, unsigned char firstColour = BLACK);

    // Ticks until the end message has been answered: the jingle is let go and its thread
    // joined, so no real time passes.
    void FinishJingle();

    std::shared_ptr<platform::CRecordingSoundBackend> sound;
    std::vector<platform::MessageBoxRequest> boxes;
    int answer = platform::IDOK;
    std::unique_ptr<CQuillfenDlg> dlg;
};
