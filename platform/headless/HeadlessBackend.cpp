// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessBackend.h"

#include <stdexcept>

namespace headless
{

HeadlessBackend::HeadlessBackend()
{
    Install();
}

HeadlessBackend::~HeadlessBackend() = default;

std::vector<std::string> HeadlessBackend::Messages() const
{
    std::vector<std::string> texts;
    for (const Event& e : events) {
        if (e.kind == Event::Message)
            texts.push_back(e.text);
    }
    return texts;
}

std::vector<unsigned> HeadlessBackend::Beeps() const
{
    std::vector<unsigned> beeps;
    for (const Event& e : events) {
        if (e.kind == Event::Beep)
            beeps.push_back(e.beep);
    }
    return beeps;
}

int HeadlessBackend::CharWidth(const TFont& font)
{
    // Adding 5 before dividing by 11 rounds to the nearest pixel: Height 11 gives 71 / 11 = 6, or
    // 7 in bold.
    return (font.Height * 6 + 5) / 11 + ((font.Style & fsBold) ? 1 : 0);
}

int HeadlessBackend::TextWidth(const TFont& font, std::string_view line)
{
    if (textWidth)
        return textWidth(font, line);
    return static_cast<int>(line.size()) * CharWidth(font);
}

int HeadlessBackend::LineHeight(const TFont& font)
{
    return font.Height * 4 / 3;
}

void HeadlessBackend::Drive(TForm& form, const std::function<bool()>& done)
{
    // The end is tested before each step, so a form that is already finished never reaches the
    // driver.
    for (long step = 0; !done(); ++step) {
        if (!driver) {
            form.Close();
            continue;
        }
        // Steps count from 0, so the driver has run exactly maxDriverSteps times when this throws;
        // ending the form on the last of them is still in time.
        if (step == maxDriverSteps)
            throw std::runtime_error("the test's driver never ended the window " + form.Name());
        driver(form);
    }
}

void HeadlessBackend::RunModalLoop(TForm& form)
{
    Drive(form, [&] { return form.ModalResult() != mrNone; });
}

void HeadlessBackend::RunMainLoop(TForm& mainForm)
{
    // Cleared first, or a Terminate from an earlier run would end this loop before its first step.
    terminated_ = false;
    Drive(mainForm, [&] { return terminated_ || !mainForm.Visible(); });
}

void HeadlessBackend::ShowMessage(const std::string& text)
{
    // Recorded before the callback, so onMessage already finds this message last in `events`, with
    // the form that was active when it came up.
    events.push_back({Event::Message, 0, text, Screen.ActiveForm()});
    if (onMessage)
        onMessage(text);
}

void HeadlessBackend::MessageBeep(unsigned type)
{
    events.push_back({Event::Beep, type, {}, nullptr});
}

} // namespace headless
