/*
 * Builds a modal list of messages and sizes it by its content within a share of the screen. The
 * constructor does all the work: it fills the layout first, because the size calculation measures
 * the finished widgets. Text reads the lines back from the list, so it returns them as escaped for
 * display.
 */
#include "problems_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "text/one_line_text.h"

namespace tessalune {

namespace {

// As wide as the longest line allows, up to this share of the screen, and
// never taller than it.
constexpr double ScreenShare = 0.8;
// The list keeps this height even for a single problem or when little room is left.
constexpr int LeastListRows = 3;

}  // namespace

ProblemsDialog::ProblemsDialog(const QString& heading, const QStringList& problems, QWidget* parent)
    : QDialog(parent), heading_(heading) {
    setObjectName(QStringLiteral("problemsDialog"));
    setWindowTitle(QStringLiteral("Tessalune"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(heading, this);
    layout->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("problemList"));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    for (const QString& problem : problems) list_->addItem(QString::fromStdString(OneLine(problem.toStdString())));
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    // The parent's screen counts, as the dialog opens over it; the fixed 800x600 serves when there
    // is no screen at all.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                             : QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() * ScreenShare : QSize(800, 600);
    // An empty list has no row to measure and gives -1, so the font's height stands in.
    const int rowHeight = std::max(list_->sizeHintForRow(0), fontMetrics().height());
    const int rows = std::max(LeastListRows, static_cast<int>(problems.size()));
    const int frame = 2 * list_->frameWidth();
    // The height of everything but the list, taken before the list's minimum size is set, which
    // would change the dialog's hint.
    const int chrome = sizeHint().height() - list_->sizeHint().height();
    // With 100 rows of 20, a frame of 2, room for 864 and 90 for the rest, the list gets min(2002,
    // 774) = 774 and scrolls.
    const int listHeight = std::min(rows * rowHeight + frame, room.height() - chrome);
    const int listWidth = std::min(list_->sizeHintForColumn(0) + frame + 24, room.width());
    list_->setMinimumSize(std::max(listWidth, 300), std::max(listHeight, LeastListRows * rowHeight));
    setMaximumHeight(room.height());
}

QString ProblemsDialog::Text() const {
    QStringList lines{heading_};
    for (int i = 0; i < list_->count(); ++i) lines.append(list_->item(i)->text());
    return lines.join(u'\n');
}

}  // namespace tessalune
