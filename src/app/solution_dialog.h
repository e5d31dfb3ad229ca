#pragma once

// The solution dialog: the search pauses in it on each covering, unless
// "Non-stop processing" is ticked in the main window. It tells the main
// window what the user chose through its signals.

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
    // non-stop; then waits, centred over the main window and with the normal
    // cursor, until the dialog is closed. "Next" has the focus at each
    // showing, so Enter always goes on.
    void ShowCovering(const QString& caption, bool nonStop);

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
};

}  // namespace tessalune
