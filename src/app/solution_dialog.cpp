#include "solution_dialog.h"

#include <QGuiApplication>

#include "ui_solution_dialog.h"

namespace tessalune {

SolutionDialog::SolutionDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::SolutionDialog>()) {
    ui->setupUi(this);
    // A fixed frame with a title and no title-bar buttons, above all windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    // Enter is Next even where Stop or the box has the focus: a focused
    // button that is not the default lets Enter through to the dialog.
    ui->nextButton->setAutoDefault(false);
    ui->stopButton->setAutoDefault(false);
    ui->nextButton->setDefault(true);

    connect(ui->nextButton, &QPushButton::clicked, this, &SolutionDialog::NextClicked);
    connect(ui->stopButton, &QPushButton::clicked, this, &SolutionDialog::StopClicked);
    connect(ui->nonStopBox, &QCheckBox::clicked, this, &SolutionDialog::NonStopClicked);
}

SolutionDialog::~SolutionDialog() = default;

void SolutionDialog::ShowCovering(const QString& caption, bool nonStop) {
    ui->countLabel->setText(caption);
    ui->nonStopBox->setChecked(nonStop);
    ui->nextButton->setFocus();
    if (const QWidget* owner = parentWidget()) {
        QRect area = geometry();
        area.moveCenter(owner->window()->geometry().center());
        setGeometry(area);
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    cursorSet_ = true;
    open();
}

void SolutionDialog::done(int result) {
    if (cursorSet_) QGuiApplication::restoreOverrideCursor();
    cursorSet_ = false;
    QDialog::done(result);
}

void SolutionDialog::NextClicked() { accept(); }

void SolutionDialog::StopClicked() {
    emit StopRequested();
    reject();
}

void SolutionDialog::NonStopClicked(bool checked) { emit NonStopChanged(checked); }

}  // namespace tessalune
