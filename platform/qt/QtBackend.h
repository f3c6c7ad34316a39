// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend: the controls become Qt Widgets (QtForms, QtControls, QtLabels), the event
// loops are Qt's, message boxes are Qt dialogs (QtDialogs) and sounds are the desktop's event
// sounds, played through libcanberra (QtSounds).
#pragma once

#include "QtSounds.h"
#include "platform/Backend.h"
#include "platform/Forms.h"

#include <memory>
#include <optional>
#include <string>

class QApplication;
class QWidget;

namespace qt
{

class QtBackend : public Backend
{
public:
    // Needs the QApplication; installs itself as the backend in use, and puts the previous one
    // back when destroyed.
    QtBackend();
    // Told that Qt can open no window, with Qt's own words for why (most often: no display). It
    // must end the program: it is called from inside Qt, which cannot go on.
    using StartFailure = void (*)(const std::string& detail);
    // Makes the QApplication too, and owns it: the program's windows go with it. Qt is given the
    // program's name alone, so that it reads none of the program's command line.
    QtBackend(const char* programName, StartFailure cannotStart);
    ~QtBackend() override;

    // The widget that shows a control, or nullptr.
    static QWidget* WidgetOf(const TControl& control);

    std::unique_ptr<Peer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<Peer> CreateLabelPeer(TLabel& label) override;
    std::unique_ptr<Peer> CreateImagePeer(TImage& image) override;
    std::unique_ptr<Peer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<Peer> CreateRadioGroupPeer(TRadioGroup& group) override;
    std::unique_ptr<Peer> CreateMemoPeer(TMemo& memo) override;
    std::unique_ptr<Peer> CreateTimerPeer(TTimer& timer) override;
    int TextWidth(const TFont& font, std::string_view line) override;
    int LineHeight(const TFont& font) override;
    TSize ScreenSize() override;
    TSize FrameSize(const TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    void Terminate() override;
    void ShowMessage(const std::string& text) override;
    void MessageBeep(unsigned type) override;
    void InitCommonControls() override;

    // A form's frame as measured on the desktop: the best guess for forms not yet shown.
    void NoteFrame(TSize frame) { lastFrame_ = frame; }

private:
    void SetUp();
    void LoadIcon();

    // The command line Qt is shown; it must outlive the application.
    std::string programName_;
    int argc_ = 1;
    char* argv_[2] {};
    std::unique_ptr<QApplication> application_;
    EventSounds sounds_;
    bool terminated_ = false;
    bool iconLoaded_ = false;
    std::optional<TSize> lastFrame_;
};

} // namespace qt
