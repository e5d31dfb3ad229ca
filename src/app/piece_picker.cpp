#include "piece_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "piece_drawing_dialog.h"
#include "piece_icons.h"
#include "picture/kind_colors.h"

namespace tessalune {

namespace {

// An index into the order of Families(), applied before the combo box is connected; it must move
// with the family if that order changes.
constexpr int HexiamondSet = 5;  // the set shown first: the family of six triangles

int FamilyCount() { return static_cast<int>(Families().size()); }

const PolyiamondFamily& FamilyAt(int index) { return Families()[static_cast<std::size_t>(index)]; }

// With F families, sets 0 to F-1 are the families, F to 2F-1 their one-sided forms and 2F the
// drawn pieces. For F = 7, set 9 is the one-sided form of family 2. PiecesOf relies on the same
// numbering.
QString SetName(int set) {
    if (set < FamilyCount()) return QString::fromStdString(FamilyAt(set).Name);
    if (set < 2 * FamilyCount())
        return QStringLiteral("one-sided ") + QString::fromStdString(FamilyAt(set - FamilyCount()).Name);
    return QStringLiteral("drawn for this board");
}

// The piece on a row of the list (rows as Qt counts them, -1 for none), or
// none past the pieces.
const PieceKind* PieceOnRow(const std::vector<PieceKind>& pieces, int row) {
    // The pointer returned points into the caller's vector, so callers keep the result of
    // SetPieces() in a local for as long as they use the piece.
    if (row < 0 || row >= static_cast<int>(pieces.size())) return nullptr;
    return &pieces[static_cast<std::size_t>(row)];
}

QString PieceName(const PieceKind& piece) {
    return (piece.OneSided ? QStringLiteral("one-sided ") : QString()) + QString::fromStdString(piece.Name);
}

}  // namespace

PiecePicker::PiecePicker(QWidget* parent) : QWidget(parent) {
    setChoice_ = new QComboBox(this);
    setChoice_->setObjectName(QStringLiteral("pieceSetChoice"));
    for (int set = 0; set < SetCount(); ++set) setChoice_->addItem(SetName(set));
    setChoice_->setCurrentIndex(HexiamondSet);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("pieceList"));
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setIconSize(PieceIconSize);
    list_->setGridSize(PieceIconSize + QSize(40, 30));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two whole rows of pieces, and a scroll bar for more.
    list_->setFixedHeight(2 * list_->gridSize().height() + 2 * list_->frameWidth());

    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("copiesBox"));
    copies_->setRange(0, MaxPiecesOnBoard);
    copies_->setToolTip(QStringLiteral("How many copies of the piece chosen in the list the board has"));
    auto* copiesLabel = new QLabel(QStringLiteral("&Copies:"), this);
    copiesLabel->setBuddy(copies_);
    all_ = new QPushButton(QStringLiteral("&All"), this);
    all_->setObjectName(QStringLiteral("allPiecesButton"));
    none_ = new QPushButton(QStringLiteral("N&one"), this);
    none_->setObjectName(QStringLiteral("noPiecesButton"));
    mirror_ = new QCheckBox(QStringLiteral("Pieces may be &turned over"), this);
    mirror_->setObjectName(QStringLiteral("mirrorBox"));
    draw_ = new QPushButton(QStringLiteral("&Draw a piece..."), this);
    draw_->setObjectName(QStringLiteral("drawPieceButton"));
    place_ = new QPushButton(QStringLiteral("&Place"), this);
    place_->setObjectName(QStringLiteral("placePieceButton"));
    place_->setCheckable(true);
    place_->setToolTip(QStringLiteral("Click the board to place the piece chosen there in advance, or a placed "
                                      "piece to take it away; R or the wheel turns it, F turns it over"));
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("piecesSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines, and a scroll bar for a longer list (every octiamond): the
    // board's drawing below keeps its place and its room.
    auto* summaryArea = new QScrollArea(this);
    summaryArea->setWidget(summary_);
    summaryArea->setWidgetResizable(true);
    summaryArea->setFrameShape(QFrame::NoFrame);
    summaryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryArea->setFixedHeight(2 * summary_->fontMetrics().lineSpacing());

    auto* controls = new QHBoxLayout;
    controls->addWidget(setChoice_);
    controls->addWidget(all_);
    controls->addWidget(none_);
    controls->addSpacing(12);
    controls->addWidget(copiesLabel);
    controls->addWidget(copies_);
    controls->addSpacing(12);
    controls->addWidget(mirror_);
    controls->addStretch();
    controls->addWidget(place_);
    controls->addWidget(draw_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(list_);
    layout->addWidget(summaryArea);

    setTabOrder(setChoice_, list_);
    setTabOrder(list_, copies_);
    setTabOrder(copies_, all_);
    setTabOrder(all_, none_);
    setTabOrder(none_, mirror_);
    setTabOrder(mirror_, place_);
    setTabOrder(place_, draw_);

    connect(setChoice_, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
    connect(list_, &QListWidget::itemChanged, this, &PiecePicker::ItemChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowCopies(); });
    connect(copies_, &QSpinBox::valueChanged, this, &PiecePicker::CopiesEdited);
    connect(all_, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none_, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(mirror_, &QCheckBox::toggled, this, [this](bool on) { emit MirrorChosen(on); });
    connect(draw_, &QPushButton::clicked, this, &PiecePicker::DrawPiece);
    connect(place_, &QPushButton::toggled, this, &PiecePicker::PlacingChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (place_->isChecked()) emit PlacingChanged(true);
    });
    FillList();
}

// Returns a copy, because the vector that holds the piece ends with this call.
std::optional<PieceKind> PiecePicker::ChosenPiece() const {
    const std::vector<PieceKind> pieces = SetPieces();
    const PieceKind* piece = PieceOnRow(pieces, list_->currentRow());
    if (piece == nullptr) return std::nullopt;
    return *piece;
}

bool PiecePicker::Placing() const { return place_->isChecked(); }

void PiecePicker::StopPlacing() { place_->setChecked(false); }

// The one set past the families and their one-sided forms is the drawn one, hence SetCount() - 1
// wherever that set is meant.
int PiecePicker::SetCount() const { return 2 * FamilyCount() + 1; }

void PiecePicker::ShowSet(int set) { setChoice_->setCurrentIndex(set); }

void PiecePicker::Show(const EditedBoard& board) {
    board_.Kinds = board.Kinds;
    board_.Mirror = board.Mirror;
    // A drawn piece stays listed once the board has it no more, to be taken
    // again.
    const std::size_t drawnBefore = drawn_.size();
    for (const PieceKind& kind : board.Kinds)
        if (kind.Drawn) RememberDrawn(kind);
    {
        const QSignalBlocker blocker(mirror_);
        mirror_->setChecked(board.Mirror);
    }
    summary_->setText(board.Kinds.empty() ? QStringLiteral("No pieces on the board.")
                                          : QStringLiteral("On the board: %1").arg(QString::fromStdString(KindsText(board.Kinds))));
    if (drawn_.size() != drawnBefore && setChoice_->currentIndex() == SetCount() - 1)
        FillList();
    else
        ShowItems();
}

// Reads board_, so Show must come first. Sets are tried in order and the first match wins;
// one-sidedness is compared too, because a family and its one-sided form can share names. With no
// pieces or no match the set on view stays.
void PiecePicker::ShowSetOfFirstPiece() {
    if (board_.Kinds.empty()) return;
    const PieceKind& first = board_.Kinds.front();
    for (int set = 0; set < SetCount(); ++set) {
        const std::vector<PieceKind> pieces = PiecesOf(set);
        if (std::any_of(pieces.begin(), pieces.end(),
                        [&](const PieceKind& p) { return p.Name == first.Name && p.OneSided == first.OneSided; })) {
            ShowSet(set);
            return;
        }
    }
}

// Call this before showing the new board: Show then collects that board's drawn pieces afresh,
// whereas a later call would drop them from the list again.
void PiecePicker::ForgetDrawnPieces() {
    drawn_.clear();
    if (setChoice_->currentIndex() == SetCount() - 1) FillList();
}

std::vector<PieceKind> PiecePicker::DrawnOffTheBoard() const {
    std::vector<PieceKind> spare;
    for (const PieceKind& piece : drawn_)
        if (std::none_of(board_.Kinds.begin(), board_.Kinds.end(),
                         [&](const PieceKind& kind) { return kind.Drawn && kind.Name == piece.Name; }))
            spare.push_back({piece.Name, piece.Form, 1, false, true});
    return spare;
}

void PiecePicker::KeepDrawnPieces(const std::vector<PieceKind>& pieces) {
    for (const PieceKind& piece : pieces) RememberDrawn(piece);
    if (setChoice_->currentIndex() == SetCount() - 1) FillList();
}

void PiecePicker::RememberDrawn(const PieceKind& piece) {
    if (std::none_of(drawn_.begin(), drawn_.end(), [&](const PieceKind& d) { return d.Name == piece.Name; }))
        drawn_.push_back({piece.Name, piece.Form, 1, piece.OneSided, true});
}

std::vector<PieceKind> PiecePicker::SetPieces() const { return PiecesOf(setChoice_->currentIndex()); }

std::vector<PieceKind> PiecePicker::PiecesOf(int set) const {
    std::vector<PieceKind> pieces;
    if (set < 2 * FamilyCount()) {
        // The remainder maps a family and its one-sided form to the same entry: with 7 families,
        // sets 2 and 9 both give family 2.
        const PolyiamondFamily& family = FamilyAt(set % FamilyCount());
        const bool oneSided = set >= FamilyCount();
        for (const NamedPiece& piece : oneSided ? OneSidedPieces(family) : family.Pieces)
            pieces.push_back({piece.Name, piece.Form, 1, oneSided, false});
    } else {
        pieces = drawn_;
    }
    return pieces;
}

// Rebuilds the rows for the set on view. The list's signals are blocked because clearing and
// filling it would otherwise report row and item changes; ShowItems at the end does the updates
// those signals would have led to.
void PiecePicker::FillList() {
    const QSignalBlocker blocker(list_);
    const int row = list_->currentRow();
    list_->clear();
    const std::vector<PieceKind> pieces = SetPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto* item = new QListWidgetItem(ShapeIcon(pieces[i].Form, KindColor(pieces, i, 0)), QString(), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setToolTip(QStringLiteral("Piece %1").arg(PieceName(pieces[i])));
    }
    // Keeps the row where it can: row 11 in a set of 4 pieces becomes 3, no row (-1) becomes 0,
    // and an empty set gives min(0, -1) = -1, which selects nothing.
    list_->setCurrentRow(std::min(std::max(row, 0), list_->count() - 1));
    all_->setEnabled(list_->count() > 0);
    none_->setEnabled(list_->count() > 0);
    ShowItems();
}

// The items stay (a check box's change may come from one of them); their
// names and check marks follow the board.
void PiecePicker::ShowItems() {
    // Setting a text or check mark emits itemChanged, which would run ItemChanged for each row.
    // Called from FillList, this blocker finds the signals blocked already and leaves them so when
    // it ends.
    const QSignalBlocker blocker(list_);
    const std::vector<PieceKind> pieces = SetPieces();
    for (int row = 0; row < list_->count(); ++row) {
        const PieceKind* piece = PieceOnRow(pieces, row);
        if (piece == nullptr) break;
        const int copies = CopiesOf(board_, *piece);
        const QString name = QString::fromStdString(piece->Name);
        QListWidgetItem* item = list_->item(row);
        item->setText(copies > 1 ? QStringLiteral("%1 x%2").arg(name).arg(copies) : name);
        item->setCheckState(copies > 0 ? Qt::Checked : Qt::Unchecked);
    }
    ShowCopies();
}

void PiecePicker::ShowCopies() {
    // Moving to another row changes the number in the box; unblocked, that would reach
    // CopiesEdited as an edit of the newly chosen piece.
    const QSignalBlocker blocker(copies_);
    const std::vector<PieceKind> pieces = SetPieces();
    const PieceKind* piece = PieceOnRow(pieces, list_->currentRow());
    copies_->setEnabled(piece != nullptr);
    copies_->setValue(copies_->isEnabled() ? CopiesOf(board_, *piece) : 0);
}

// A checked piece keeps the copies it has and gets at least one: 3 stays 3, 0 becomes 1.
// Unchecking asks for 0. The signal comes for any change of an item, so a call that alters no
// count ends in Choose without a request.
void PiecePicker::ItemChanged(QListWidgetItem* item) {
    const std::vector<PieceKind> pieces = SetPieces();
    const PieceKind* chosen = PieceOnRow(pieces, list_->row(item));
    if (chosen == nullptr) return;
    const PieceKind& piece = *chosen;
    EditedBoard changed = board_;
    SetCopies(changed, piece, item->checkState() == Qt::Checked ? std::max(1, CopiesOf(board_, piece)) : 0);
    Choose(std::move(changed), QStringLiteral("Piece %1").arg(PieceName(piece)));
}

void PiecePicker::CopiesEdited(int copies) {
    const std::vector<PieceKind> pieces = SetPieces();
    const PieceKind* chosen = PieceOnRow(pieces, list_->currentRow());
    if (chosen == nullptr) return;
    const PieceKind& piece = *chosen;
    EditedBoard changed = board_;
    SetCopies(changed, piece, copies);
    Choose(std::move(changed), QStringLiteral("Copies of %1").arg(PieceName(piece)));
}

// Touches only the pieces of the set on view; those of other sets keep their copies. Taking all
// raises 0 to 1 and leaves higher counts alone. The whole set goes out as one request.
void PiecePicker::SetAll(bool take) {
    EditedBoard changed = board_;
    for (const PieceKind& piece : SetPieces()) SetCopies(changed, piece, take ? std::max(1, CopiesOf(board_, piece)) : 0);
    Choose(std::move(changed), (take ? QStringLiteral("All ") : QStringLiteral("No ")) + setChoice_->currentText());
}

void PiecePicker::DrawPiece() {
    // The dialog gets the drawn pieces that have left the board as well as those on it; a drawn
    // piece still on the board appears twice.
    std::vector<PieceKind> known = board_.Kinds;
    known.insert(known.end(), drawn_.begin(), drawn_.end());
    PieceDrawingDialog dialog(known, this);
    if (dialog.exec() != QDialog::Accepted) return;
    EditedBoard changed = board_;
    SetCopies(changed, dialog.Piece(), 1);
    Choose(std::move(changed), QStringLiteral("Draw piece %1").arg(QString::fromStdString(dialog.Piece().Name)));
    // Comes after Choose so that a receiver that answers at once with Show has already put the new
    // piece into drawn_. If the drawn set is on view already, this changes nothing and Show has
    // refilled the list.
    ShowSet(SetCount() - 1);
}

void PiecePicker::Choose(EditedBoard changed, const QString& what) {
    // Only the pieces are compared. Pressing None for a set the board has nothing of, for example,
    // stops here and sends no request.
    if (changed.Kinds == board_.Kinds) {
        ShowItems();  // a check box that changed nothing shows the board again
        return;
    }
    emit PiecesChosen(changed.Kinds, what);
}

}  // namespace tessalune
