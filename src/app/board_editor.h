#pragma once

// The board editor: a window of its own where a board is drawn on the
// triangle grid, its pieces chosen and its name given, and saved as a board
// file. Every change can be undone. Whatever would replace or close a board
// with unsaved changes asks first; a board file is written whole or not at
// all. The main window hears of every board saved.

#include <QMainWindow>
#include <QString>
#include <QUndoStack>
#include <array>
#include <memory>
#include <string>

#include "catalogue/board_definition.h"
#include "edited_board.h"

namespace Ui {
class BoardEditor;
}

class QToolButton;

namespace tessalune {

class BoardGrid;

class BoardEditor : public QMainWindow {
    Q_OBJECT

public:
    // Save As of a board that has no file yet starts in the folder (made
    // when it is missing).
    explicit BoardEditor(QString boardFolder, QWidget* parent = nullptr);
    ~BoardEditor() override;

    // Each of these asks first when the board has unsaved changes, and
    // returns false, leaving all as it was, when the user cancels.
    // An empty grid, all twelve pieces and no name.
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

signals:
    // The board was saved to the file.
    void BoardSaved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void NewTriggered();
    void OpenTriggered();
    bool Save();
    bool SaveAs();
    void Painted(const std::vector<GridPosition>& triangles, bool cell);
    void PieceClicked(int piece);
    void NameEdited(const QString& text);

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
    void ShowMessage(const QString& text);

    std::unique_ptr<Ui::BoardEditor> ui;
    BoardGrid* grid_ = nullptr;  // in the scroll area
    std::array<QToolButton*, PieceCount> pieceButtons_{};
    QUndoStack undoStack_;
    EditedBoard board_;
    QString path_;
    QString boardFolder_;
};

}  // namespace tessalune
