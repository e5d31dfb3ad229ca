#pragma once

// The main window as start-up creates it (with its hidden solution dialog),
// its controls found by name, and a stand-in user who answers every modal
// window from inside its own event loop: message boxes are recorded and
// confirmed, the solution dialog gets the test's answer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board_image.h"
#include "main_window.h"
#include "solution_dialog.h"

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
    QLabel* countLabel = nullptr;

    explicit MainWindowControls(const QWidget& window)
        : boardList(Child<QComboBox>(window, "boardList")),
          boardImage(Child<BoardImage>(window, "boardImage")),
          startButton(Child<QToolButton>(window, "startButton")),
          stopButton(Child<QToolButton>(window, "stopButton")),
          editButton(Child<QToolButton>(window, "editButton")),
          copyPictureButton(Child<QToolButton>(window, "copyPictureButton")),
          nonStopBox(Child<QCheckBox>(window, "nonStopBox")),
          countLabel(Child<QLabel>(window, "countLabel")) {}

    bool Complete() const {
        return boardList && boardImage && startButton && stopButton && editButton && copyPictureButton &&
               nonStopBox && countLabel;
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

// A timer that runs whenever the search lets events through.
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

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = std::make_unique<MainWindow>();
        controls_ = std::make_unique<MainWindowControls>(*main_);
        ASSERT_TRUE(controls_->Complete());
        dialog_ = main_->findChild<SolutionDialog*>();
        ASSERT_NE(dialog_, nullptr) << "the main window has no solution dialog";
        dialogControls_ = std::make_unique<SolutionDialogControls>(*dialog_);
        ASSERT_TRUE(dialogControls_->Complete());
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    }

    void TearDown() override {
        dialog_ = nullptr;
        main_.reset();
    }

    MainWindow& Main() { return *main_; }
    const MainWindowControls& Controls() const { return *controls_; }
    SolutionDialog& Dialog() { return *dialog_; }
    const SolutionDialogControls& DialogControls() const { return *dialogControls_; }
    const SearchState& State() const { return main_->Session().State(); }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Presses Start; returns when the search (if any) has ended.
    void PressStart() { Click(Controls().startButton); }

    std::string Caption() const { return Controls().countLabel->text().toStdString(); }

    // The message boxes shown, in order.
    std::vector<MessageSeen> messages;
    // The dialog's caption at each showing.
    std::vector<std::string> solutionCaptions;
    // Answers the solution dialog; "Next" unless a test says otherwise.
    std::function<void(SolutionDialog&)> answerSolution = [this](SolutionDialog&) {
        Click(DialogControls().nextButton);
    };

private:
    void Answer(QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            messages.push_back({box->text().toStdString(), Controls().startButton->isEnabled(),
                                Controls().stopButton->isEnabled(), QGuiApplication::overrideCursor() != nullptr});
            Click(box->button(QMessageBox::Ok));
        } else if (&modal == dialog_) {
            solutionCaptions.push_back(DialogControls().countLabel->text().toStdString());
            answerSolution(*dialog_);
            if (dialog_->isVisible()) {  // an answer cut short by a failed assertion
                ADD_FAILURE() << "the solution dialog was left open";
                Click(DialogControls().stopButton);
            }
        } else {
            ADD_FAILURE() << "unexpected modal window " << modal.objectName().toStdString();
            modal.close();
        }
    }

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
