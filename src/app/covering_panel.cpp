#include "covering_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "ui_covering_panel.h"

namespace tessalune {

namespace {

// Whole percent rounded down, so that 100% means the search is exhausted.
int Percent(double share) {
    // A share of 0.996 gives 99, not 100, and a negative one gives 0.
    return share >= 1.0 ? 100 : std::clamp(static_cast<int>(std::floor(share * 100.0)), 0, 99);
}

QString Seconds(std::chrono::milliseconds spent) {
    const double seconds = static_cast<double>(spent.count()) / 1000.0;
    // Rounds down on both sides of ten seconds: 9,990 ms reads 9.9 rather than 10.0, and 12,900 ms
    // reads 12.
    return spent.count() < 10'000 ? QString::number(std::floor(seconds * 10.0) / 10.0, 'f', 1)
                                  : QString::number(spent.count() / 1000);
}

}  // namespace

QString ProgressText(double share, std::chrono::milliseconds spent) {
    return QStringLiteral("%1% done, %2 s").arg(Percent(share)).arg(Seconds(spent));
}

QString StoppedText(double share, std::chrono::milliseconds spent) {
    return QStringLiteral("stopped at %1%, %2 s").arg(Percent(share)).arg(Seconds(spent));
}

QString BrowseCaption(int number, int count, bool allKept, bool distinct) {
    // With a count of zero, number and allKept play no part.
    if (count == 0) return distinct ? QStringLiteral("no distinct coverings") : QStringLiteral("no coverings");
    return QStringLiteral("covering %1 of %2%3%4")
        .arg(number)
        .arg(count)
        .arg(distinct ? QStringLiteral(" distinct") : QString())
        .arg(allKept ? QString() : QStringLiteral(" kept"));
}

CoveringPanel::CoveringPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CoveringPanel>()) {
    ui->setupUi(this);
    // The panel keeps its width: a longer caption ("covering 500000 of
    // 500000 distinct kept") takes another line.
    for (QLabel* label : {ui->progressLabel, ui->browseLabel, ui->distinctLabel}) label->setWordWrap(true);
    ui->firstButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    ui->previousButton->setArrowType(Qt::LeftArrow);
    ui->nextButton->setArrowType(Qt::RightArrow);
    ui->lastButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));

    connect(ui->firstButton, &QToolButton::clicked, this, &CoveringPanel::First);
    connect(ui->previousButton, &QToolButton::clicked, this, &CoveringPanel::Previous);
    connect(ui->nextButton, &QToolButton::clicked, this, &CoveringPanel::Next);
    connect(ui->lastButton, &QToolButton::clicked, this, &CoveringPanel::Last);
    connect(ui->numberBox, &QSpinBox::valueChanged, this, &CoveringPanel::GoTo);

    AddKey(QKeySequence(Qt::Key_Home), &CoveringPanel::First);
    AddKey(QKeySequence(Qt::Key_End), &CoveringPanel::Last);
    AddKey(QKeySequence(Qt::Key_Left), &CoveringPanel::Previous);
    AddKey(QKeySequence(Qt::Key_Right), &CoveringPanel::Next);
    AddKey(QKeySequence(Qt::Key_PageUp), &CoveringPanel::PageBack);
    AddKey(QKeySequence(Qt::Key_PageDown), &CoveringPanel::PageForward);
    saveCoveringsAction_ = AddKey(QKeySequence(Qt::CTRL | Qt::Key_S), &CoveringPanel::SaveCoveringsRequested);
    savePictureAction_ =
        AddKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &CoveringPanel::SavePictureRequested);
    connect(ui->saveCoveringsButton, &QPushButton::clicked, saveCoveringsAction_, &QAction::trigger);
    connect(ui->savePictureButton, &QPushButton::clicked, savePictureAction_, &QAction::trigger);
    connect(ui->saveSheetButton, &QPushButton::clicked, this, &CoveringPanel::SaveSheetRequested);
    connect(ui->distinctOnlyBox, &QCheckBox::toggled, this, &CoveringPanel::DistinctOnlyToggled);
    Refresh();
}

// Defined here, where Ui::CoveringPanel is a complete type, as the unique_ptr needs to delete it.
CoveringPanel::~CoveringPanel() = default;

QAction* CoveringPanel::AddKey(const QKeySequence& key, void (CoveringPanel::*slot)()) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    // Heard wherever the focus is in the window, not only in the panel.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    // Puts the action in the panel's actions(), the list Refresh walks to enable the keys.
    addAction(action);
    return action;
}

void CoveringPanel::SearchStarted() {
    // Set before Forget, whose Refresh reads it to disable browsing and saving.
    searching_ = true;
    Forget();
}

void CoveringPanel::ShowProgress(double share, std::chrono::milliseconds spent) {
    // After a reading of 0.37, one of 0.36 still shows 37%. Forget sets the mark back to zero for
    // the next search.
    progressShown_ = std::max(progressShown_, share);
    QString text = ProgressText(progressShown_, spent);
    if (text == progressText_) return;  // no repaint for the same text
    progressText_ = std::move(text);
    ui->progressLabel->setText(progressText_);
}

void CoveringPanel::ShowStopped(std::chrono::milliseconds spent) {
    progressText_ = StoppedText(progressShown_, spent);
    ui->progressLabel->setText(progressText_);
}

void CoveringPanel::SearchEnded(int count, bool allKept) {
    searching_ = false;
    // Passing count as the current number selects the last covering.
    ShowCoverings(count, allKept, false, count);
}

void CoveringPanel::ShowCoverings(int count, bool allKept, bool distinct, int current) {
    allKept_ = allKept;
    distinct_ = distinct;
    listed_ = true;
    count_ = std::max(count, 0);
    // With no coverings both limits are 0, so current_ is 0; otherwise a current of 9 among 5
    // becomes 5.
    current_ = std::clamp(current, count_ > 0 ? 1 : 0, count_);
    Refresh();
}

void CoveringPanel::ShowDistinctListing() {
    listed_ = false;
    // A count of zero also makes GoTo ignore every request while the listing runs.
    count_ = 0;
    current_ = 0;
    Refresh();
    // Comes after Refresh, which blanks this label while listed_ is false.
    ui->browseLabel->setText(QStringLiteral("listing distinct..."));
}

void CoveringPanel::ShowListingShare(double share) {
    if (listed_) return;
    ui->browseLabel->setText(QStringLiteral("listing distinct... %1%").arg(static_cast<int>(share * 100)));
}

bool CoveringPanel::DistinctOnly() const { return ui->distinctOnlyBox->isChecked(); }

// Leaves searching_ as it is, since SearchStarted sets it just before calling this.
void CoveringPanel::Forget() {
    listed_ = false;
    distinct_ = false;
    count_ = 0;
    current_ = 0;
    progressText_.clear();
    progressShown_ = 0.0;
    ui->progressLabel->clear();
    ui->distinctLabel->clear();
    Refresh();
}

void CoveringPanel::ShowDistinctCounting() { ui->distinctLabel->setText(QStringLiteral("counting distinct...")); }

void CoveringPanel::ShowDistinct(std::int64_t distinct) {
    ui->distinctLabel->setText(QStringLiteral("%1 distinct").arg(distinct));
}

void CoveringPanel::ShowDistinctFailed(const QString& problem) {
    ui->distinctLabel->setText(QStringLiteral("distinct not counted: %1").arg(problem));
}

void CoveringPanel::GoTo(int number) {
    if (searching_ || count_ == 0) return;
    // Paging past an end stops there: from 150 of 156, PageForward asks for 160 and gets 156.
    number = std::clamp(number, 1, count_);
    // Choosing the covering already on show emits nothing.
    if (number == current_) return;
    current_ = number;
    // The state is updated before the signal, so a slot that reads Current() gets the new number.
    Refresh();
    emit CoveringChosen(current_);
}

void CoveringPanel::Refresh() {
    const bool browsing = !searching_ && count_ > 0;
    ui->browseLabel->setText(listed_ ? BrowseCaption(current_, count_, allKept_, distinct_) : QString());
    for (QWidget* button : {ui->firstButton, ui->previousButton}) button->setEnabled(browsing && current_ > 1);
    for (QWidget* button : {ui->nextButton, ui->lastButton}) button->setEnabled(browsing && current_ < count_);
    {
        // Unblocked, setRange and setValue could emit valueChanged and lead back into GoTo.
        const QSignalBlocker quiet(ui->numberBox);  // the box follows; it chooses nothing
        // The range comes first because setValue limits the number to it.
        ui->numberBox->setRange(count_ > 0 ? 1 : 0, count_);
        ui->numberBox->setValue(current_);
        // Blank rather than 0 when there is nothing to show.
        ui->numberBox->setSpecialValueText(count_ > 0 ? QString() : QStringLiteral(" "));
    }
    ui->numberBox->setEnabled(browsing);
    for (QAction* action : actions()) action->setEnabled(browsing);
    // These lines override the loop above for the two save actions. A finished search without
    // coverings can still be saved as a list, and the picture whenever no search runs, though
    // browsing is off in both cases.
    saveCoveringsAction_->setEnabled(!searching_ && listed_);
    savePictureAction_->setEnabled(!searching_);
    ui->saveCoveringsButton->setEnabled(saveCoveringsAction_->isEnabled());
    // A sheet, unlike the list, needs at least one covering.
    ui->saveSheetButton->setEnabled(!searching_ && listed_ && count_ > 0);
    ui->savePictureButton->setEnabled(savePictureAction_->isEnabled());
}

}  // namespace tessalune
