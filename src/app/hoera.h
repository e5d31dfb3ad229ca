#pragma once

// The solution dialog: the search pauses in it on each covering, unless
// "Non-stop processing" is ticked in the main window.

#include <QDialog>

#include "ui_hoera.h"

namespace tessalune {

class TfrmHoera : public QDialog, public Ui::TfrmHoera {
    Q_OBJECT

public:
    explicit TfrmHoera(QWidget* parent = nullptr);

    // Shows the dialog centred over the main window and waits until it is
    // closed. The normal cursor shows while it is open.
    void ShowModal();

    void cmdOkClick();
    void cmdCancelClick();
    void chbNonStopClick();
};

// The solution dialog, created hidden after the main window.
extern TfrmHoera* frmHoera;

}  // namespace tessalune
