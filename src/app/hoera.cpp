/*
 * Runs the modal solution dialog and passes the user's answers straight to the main form:
 * cancelling sets the solver's stop flag, and the tick box is copied to the main form's own.
 */
#include "hoera.h"

#include <QGuiApplication>

#include "uTessalune.h"

namespace tessalune {

TfrmHoera* frmHoera = nullptr;

TfrmHoera::TfrmHoera(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // A fixed frame with a title and no title-bar buttons, above all windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(size());

    connect(cmdOk, &QPushButton::clicked, this, &TfrmHoera::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmHoera::cmdCancelClick);
    connect(chbNonStop, &QCheckBox::clicked, this, &TfrmHoera::chbNonStopClick);
}

void TfrmHoera::ShowModal() {
    if (frmTessalune != nullptr) {
        QRect area = geometry();
        area.moveCenter(frmTessalune->geometry().center());
        setGeometry(area);
    }
    // Override cursors are stacked, so this one lies over any cursor set before and must be taken
    // off again once exec() returns.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    exec();
    QGuiApplication::restoreOverrideCursor();
}

void TfrmHoera::cmdOkClick() { close(); }

void TfrmHoera::cmdCancelClick() {
    // Set before the dialog closes, so the flag is in place when ShowModal returns.
    frmTessalune->Solver.StopFlag = true;
    close();
}

void TfrmHoera::chbNonStopClick() { frmTessalune->chbNonStop->setChecked(chbNonStop->isChecked()); }

}  // namespace tessalune
