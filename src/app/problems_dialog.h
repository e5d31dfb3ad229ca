#pragma once

// The board files that cannot be read, under a heading, in one list that
// scrolls: however many there are, the dialog stays on the screen and its
// OK button with it. Each problem shows on one line, escaped as the command
// line escapes it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

namespace tessalune {

class ProblemsDialog : public QDialog {
    Q_OBJECT

public:
    ProblemsDialog(const QString& heading, const QStringList& problems, QWidget* parent = nullptr);

    // The heading and the lines of the list, one below the other.
    QString Text() const;

private:
    QString heading_;
    QListWidget* list_ = nullptr;
};

}  // namespace tessalune
