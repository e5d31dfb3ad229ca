#pragma once

// The solution dialog: the search pauses in it on each covering, unless
// "Non-stop processing" is ticked in the main window. It tells the main
// window what the user chose through its signals; the search goes on once
// the dialog has closed (QDialog::finished), unless Stop was chosen.

#include <QDialog>
#include <memory>

namespace Ui {
class SolutionDialog;
}

namespace tessalune {

class SolutionDialog : public QDialog {
    Q_OBJECT

public:
    explicit SolutionDialog(QWidget* parent = nullptr);
    ~SolutionDialog() override;

    // Shows the caption and, in its box, whether the main window's search is
    // non-stop, centred over the main window, modal to it and with the
    // normal cursor until it closes; returns at once. "Next" has the focus
    // at each showing, and Enter goes on wherever the focus is.
    void ShowCovering(const QString& caption, bool nonStop);

    void done(int result) override;

signals:
    // "Stop": the search is to end.
    void StopRequested();
    // The box was ticked or cleared.
    void NonStopChanged(bool nonStop);

private slots:
    void NextClicked();
    void StopClicked();
    void NonStopClicked(bool checked);

private:
    std::unique_ptr<Ui::SolutionDialog> ui;
    bool cursorSet_ = false;  // the normal cursor is set over the busy one
};

}  // namespace tessalune
