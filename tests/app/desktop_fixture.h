#pragma once

// The main window as start-up creates it (with its hidden solution dialog),
// on a board folder of its own that starts empty, its controls found by
// name, and a stand-in user who answers every modal window from inside its
// own event loop: message boxes are recorded and confirmed, questions and
// file dialogs get the test's answers, the solution dialog too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board_image.h"
#include "main_window.h"
#include "problems_dialog.h"
#include "solution_dialog.h"

// Texts in the failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tessalune::testing {

// The named child widget of the given type, or null (and a failure) when
// there is none.
template <typename Widget>
Widget* Child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) ADD_FAILURE() << "no widget " << name << " in " << parent.objectName().toStdString();
    return widget;
}

struct MainWindowControls {
    QComboBox* boardList = nullptr;
    BoardImage* boardImage = nullptr;
    QToolButton* startButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* editButton = nullptr;
    QToolButton* copyPictureButton = nullptr;
    QCheckBox* nonStopBox = nullptr;
    QComboBox* orderChoice = nullptr;
    QLabel* countLabel = nullptr;

    explicit MainWindowControls(const QWidget& window)
        : boardList(Child<QComboBox>(window, "boardList")),
          boardImage(Child<BoardImage>(window, "boardImage")),
          startButton(Child<QToolButton>(window, "startButton")),
          stopButton(Child<QToolButton>(window, "stopButton")),
          editButton(Child<QToolButton>(window, "editButton")),
          copyPictureButton(Child<QToolButton>(window, "copyPictureButton")),
          nonStopBox(Child<QCheckBox>(window, "nonStopBox")),
          orderChoice(Child<QComboBox>(window, "orderChoice")),
          countLabel(Child<QLabel>(window, "countLabel")) {}

    bool Complete() const {
        return boardList && boardImage && startButton && stopButton && editButton && copyPictureButton &&
               nonStopBox && orderChoice && countLabel;
    }
};

struct SolutionDialogControls {
    QPushButton* nextButton = nullptr;
    QPushButton* stopButton = nullptr;
    QCheckBox* nonStopBox = nullptr;
    QLabel* countLabel = nullptr;

    explicit SolutionDialogControls(const QWidget& dialog)
        : nextButton(Child<QPushButton>(dialog, "nextButton")),
          stopButton(Child<QPushButton>(dialog, "stopButton")),
          nonStopBox(Child<QCheckBox>(dialog, "nonStopBox")),
          countLabel(Child<QLabel>(dialog, "countLabel")) {}

    bool Complete() const { return nextButton && stopButton && nonStopBox && countLabel; }
};

// Runs an answer for every showing of a modal window, once it is up.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
        qApp->installEventFilter(this);
    }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() && widget->isModal()) {
            QPointer<QWidget> modal(widget);
            QTimer::singleShot(0, widget, [this, modal] {
                if (modal && modal->isVisible()) answer_(*modal);
            });
        }
        return false;
    }

private:
    std::function<void(QWidget&)> answer_;
};

// A timer that runs again and again while the test waits for a search.
class DuringSearch {
public:
    explicit DuringSearch(std::function<void()> action) {
        QObject::connect(&timer_, &QTimer::timeout, [action = std::move(action)] { action(); });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

// What the main window showed while a message box was open.
struct MessageSeen {
    std::string text;
    bool startEnabled;
    bool stopEnabled;
    bool cursorOverridden;
};

// A question (a message box without an OK button) as it was asked.
struct QuestionSeen {
    std::string text;
    std::string objectName;
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir().mkpath(BoardFolder()));
        ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    }

    void TearDown() override {
        dialog_ = nullptr;
        main_.reset();
    }

    // (Re)creates the main window, as a new run of the program would, on the
    // same board folder.
    void StartMainWindow() {
        dialog_ = nullptr;
        main_.reset();
        main_ = std::make_unique<MainWindow>(BoardFolder());
        controls_ = std::make_unique<MainWindowControls>(*main_);
        ASSERT_TRUE(controls_->Complete());
        dialog_ = main_->findChild<SolutionDialog*>();
        ASSERT_NE(dialog_, nullptr) << "the main window has no solution dialog";
        dialogControls_ = std::make_unique<SolutionDialogControls>(*dialog_);
        ASSERT_TRUE(dialogControls_->Complete());
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    }

    // The user's board folder of the window; a scratch folder for other files.
    QString BoardFolder() const { return folder_.filePath(QStringLiteral("boards")); }
    QString ScratchPath(const QString& name) const { return folder_.filePath(name); }

    static void WriteFile(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
    }
    static std::string ReadFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "(cannot read " + path.toStdString() + ")";
        return file.readAll().toStdString();
    }

    MainWindow& Main() { return *main_; }
    const MainWindowControls& Controls() const { return *controls_; }
    SolutionDialog& Dialog() { return *dialog_; }
    const SolutionDialogControls& DialogControls() const { return *dialogControls_; }
    // The search's state as the window last heard of it.
    const SearchState& State() const { return main_->ReportedState(); }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Presses Start; returns when the search (if any) has ended and its end
    // has been shown.
    void PressStart() {
        Click(Controls().startButton);
        WaitForSearchEnd();
    }
    void WaitForSearchEnd() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main_->Searching(); }, SearchTimeoutMs));
    }
    static constexpr int SearchTimeoutMs = 120'000;

    std::string Caption() const { return Controls().countLabel->text().toStdString(); }

    // The message boxes shown, in order.
    std::vector<MessageSeen> messages;
    // Where each list of problems showed (recorded in messages too).
    std::vector<QRect> problemsShown;
    // The questions asked, in order, and the button that answers them (none
    // unless a test expects one).
    std::vector<QuestionSeen> questions;
    QMessageBox::StandardButton answerQuestion = QMessageBox::NoButton;
    // Answers a file dialog: the path to choose, or empty to cancel it (no
    // file dialog unless a test expects one).
    std::function<QString(QFileDialog&)> answerFileDialog;
    int fileDialogs = 0;
    // The dialog's caption at each showing.
    std::vector<std::string> solutionCaptions;
    // Answers any other modal dialog (none unless a test expects one).
    std::function<void(QWidget&)> answerOtherDialog;
    // Answers the solution dialog; "Next" unless a test says otherwise.
    std::function<void(SolutionDialog&)> answerSolution = [this](SolutionDialog&) {
        Click(DialogControls().nextButton);
    };

private:
    void Answer(QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box != nullptr && box->button(QMessageBox::Ok) != nullptr) {
            messages.push_back({box->text().toStdString(), Controls().startButton->isEnabled(),
                                Controls().stopButton->isEnabled(), QGuiApplication::overrideCursor() != nullptr});
            Click(box->button(QMessageBox::Ok));
        } else if (box != nullptr) {
            questions.push_back({box->text().toStdString(), box->objectName().toStdString()});
            QAbstractButton* answer = box->button(answerQuestion);
            if (answer == nullptr) {
                ADD_FAILURE() << "unexpected question: " << box->text().toStdString();
                box->reject();
            } else {
                Click(answer);
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
            ++fileDialogs;
            const QString path = answerFileDialog ? answerFileDialog(*files) : QString();
            if (!answerFileDialog) ADD_FAILURE() << "unexpected file dialog " << files->windowTitle().toStdString();
            if (path.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");  // as the dialog's own button does
            }
        } else if (auto* problems = qobject_cast<ProblemsDialog*>(&modal)) {
            messages.push_back({problems->Text().toStdString(), Controls().startButton->isEnabled(),
                                Controls().stopButton->isEnabled(), QGuiApplication::overrideCursor() != nullptr});
            problemsShown.push_back(problems->frameGeometry());
            problems->accept();
        } else if (&modal == dialog_) {
            solutionCaptions.push_back(DialogControls().countLabel->text().toStdString());
            answerSolution(*dialog_);
            if (dialog_->isVisible()) {  // an answer cut short by a failed assertion
                ADD_FAILURE() << "the solution dialog was left open";
                Click(DialogControls().stopButton);
            }
        } else if (answerOtherDialog) {
            answerOtherDialog(modal);
        } else {
            ADD_FAILURE() << "unexpected modal window " << modal.objectName().toStdString();
            modal.close();
        }
    }

    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<MainWindowControls> controls_;
    SolutionDialog* dialog_ = nullptr;  // owned by the main window
    std::unique_ptr<SolutionDialogControls> dialogControls_;
    ModalAnswerer answerer_{[this](QWidget& modal) { Answer(modal); }};
};

inline std::vector<std::string> Texts(const std::vector<MessageSeen>& messages) {
    std::vector<std::string> texts;
    for (const MessageSeen& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace tessalune::testing
