#pragma once

// The board editor: a window of its own where a board is drawn on the
// triangle grid, its pieces chosen and its name given, and saved as a board
// file (version 1 while one can hold it, else version 2). Every change can
// be undone. Whatever would replace or close a board
// with unsaved changes asks first; a board file is written whole or not at
// all. The main window hears of every board saved. After each change the
// status line counts the board's coverings, on a thread of its own; Search
// sends the board as drawn to the main window to be searched there.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <memory>
#include <string>

#include "catalogue/board_definition.h"
#include "edited_board.h"
#include "editor_counter.h"

namespace Ui {
class BoardEditor;
}

namespace tessalune {

class BoardGrid;
class PiecePicker;

class BoardEditor : public QMainWindow {
    Q_OBJECT

public:
    // Save As of a board that has no file yet starts in the folder (made
    // when it is missing).
    explicit BoardEditor(QString boardFolder, QWidget* parent = nullptr);
    ~BoardEditor() override;

    // Each of these asks first when the board has unsaved changes, and
    // returns false, leaving all as it was, when the user cancels.
    // An empty grid, the twelve hexiamonds and no name.
    bool NewBoard();
    // A new board, not saved anywhere yet, made from the given one: its
    // cells, pieces and syms, under the name given.
    bool EditCopy(const BoardDefinition& board, const std::string& name);
    // The board of the file; a file that cannot be read is reported, and
    // false returned.
    bool OpenFile(const QString& path);

    const EditedBoard& Board() const { return board_; }
    // The file the board was last opened from or saved to; empty for none.
    const QString& FilePath() const { return path_; }
    bool HasUnsavedChanges() const { return !undoStack_.isClean(); }
    // The count of the board as drawn.
    const EditorCounter& Counter() const { return counter_; }

    // How long the board must stay unchanged before its count starts: a
    // drag that paints many triangles starts one count, not one each.
    static constexpr int CountDelayMs = 150;

signals:
    // The board was saved to the file.
    void BoardSaved(const QString& path);
    // Search: the board as drawn, saved or not.
    void SearchRequested(const BoardDefinition& board);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void NewTriggered();
    void OpenTriggered();
    bool Save();
    bool SaveAs();
    void Painted(const std::vector<GridPosition>& triangles, bool cell);
    void PiecesChosen(const std::vector<PieceKind>& kinds, const QString& what);
    void MirrorChosen(bool mirror);
    void PlacingChanged(bool placing);
    void PlaceClicked(const GridPosition& p);
    void NameEdited(const QString& text);
    void SearchTriggered();
    void StartCount();
    void ShowCountProgress();
    void ShowCount(qint64 coverings, qint64 distinct);
    void ShowCountFailed(const QString& problem);

private:
    // Whether to go on with replacing or closing the board: true when it has
    // no unsaved changes, or the user had them saved or let them go.
    bool MaybeSave();
    bool ReadFile(const QString& path);
    bool WriteTo(const QString& path);
    void Load(EditedBoard board, QString path);
    // Shows the board as it now is: the name, the pieces, the grid, the
    // status line and the title.
    void Refresh();
    void UpdateTitle();
    // The status line, and the count's words below it.
    void ShowStatus();
    // Starts the count again, after CountDelayMs, if the board's cells or
    // pieces changed since it was last started.
    void RecountIfChanged();
    void ShowMessage(const QString& text);
    // The piece to place in advance: its orientations as the board allows
    // them, the one chosen by turning, and where it would go.
    std::vector<Shape> PlaceOrientations() const;
    Shape PlaceOrientation() const;
    void TurnPiece(int steps);
    void FlipPiece();
    void ShowPlacement();

    std::unique_ptr<Ui::BoardEditor> ui;
    BoardGrid* grid_ = nullptr;  // in the scroll area
    PiecePicker* picker_ = nullptr;  // in the pieces box
    QAction* turnAction_ = nullptr;
    QAction* flipAction_ = nullptr;
    int placeTurn_ = 0;             // the orientation of the piece to place
    GridPosition hovered_{-1, -1};  // the triangle under the pointer while placing
    QUndoStack undoStack_;
    EditedBoard board_;
    QString path_;
    QString boardFolder_;

    EditorCounter counter_;
    QTimer countDelay_;     // starts the count once the board stays unchanged
    QTimer progressTimer_;  // shows how far the count has got
    QElapsedTimer countClock_;
    std::string counted_;   // the board file text (without its name) of the count last started
    QString statusText_;    // of the board itself
    QString countText_;     // the count's words: under way, its result, or why there is none
};

}  // namespace tessalune
