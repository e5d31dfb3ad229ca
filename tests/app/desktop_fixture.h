#pragma once

// Both windows as start-up creates them, and a stand-in user who answers
// every modal window from inside its own event loop: message boxes are
// recorded and confirmed, the solution dialog gets the test's answer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hoera.h"
#include "stukjes.h"
#include "uTessalune.h"

namespace tessalune::testing {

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
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
            widget->isModal()) {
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
        EnsureCatalogue();
        main_ = std::make_unique<TfrmTessalune>();
        frmTessalune = main_.get();
        dialog_ = std::make_unique<TfrmHoera>(main_.get());
        frmHoera = dialog_.get();
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    }

    void TearDown() override {
        dialog_.reset();
        frmHoera = nullptr;
        main_.reset();
        frmTessalune = nullptr;
    }

    TfrmTessalune& Main() { return *main_; }
    TfrmHoera& Dialog() { return *dialog_; }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Presses Start; returns when the search (if any) has ended.
    void PressStart() { Click(Main().cmdStart); }

    std::string Caption() const { return main_->lblOplNr->text().toStdString(); }

    // The message boxes shown, in order.
    std::vector<MessageSeen> messages;
    // The dialog's caption at each showing.
    std::vector<std::string> solutionCaptions;
    // Answers the solution dialog; "Next" unless a test says otherwise.
    std::function<void(TfrmHoera&)> answerSolution = [](TfrmHoera& dialog) { Click(dialog.cmdOk); };

private:
    void Answer(QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            messages.push_back({box->text().toStdString(), main_->cmdStart->isEnabled(),
                                main_->cmdStop->isEnabled(),
                                QGuiApplication::overrideCursor() != nullptr});
            Click(box->button(QMessageBox::Ok));
        } else if (&modal == dialog_.get()) {
            solutionCaptions.push_back(dialog_->lblOplNr->text().toStdString());
            answerSolution(*dialog_);
            if (dialog_->isVisible()) {  // an answer cut short by a failed assertion
                ADD_FAILURE() << "the solution dialog was left open";
                Click(dialog_->cmdCancel);
            }
        } else {
            ADD_FAILURE() << "unexpected modal window " << modal.objectName().toStdString();
            modal.close();
        }
    }

    std::unique_ptr<TfrmTessalune> main_;
    std::unique_ptr<TfrmHoera> dialog_;
    ModalAnswerer answerer_{[this](QWidget& modal) { Answer(modal); }};
};

inline std::vector<std::string> Texts(const std::vector<MessageSeen>& messages) {
    std::vector<std::string> texts;
    for (const MessageSeen& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace tessalune::testing
