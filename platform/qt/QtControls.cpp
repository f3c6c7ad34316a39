// SPDX-License-Identifier: GPL-3.0-or-later
// The peers of the controls that are widgets of Qt's own or show a picture, the peer they share
// with forms and labels, and the choice of a peer for each kind of control.
#include "QtControls.h"

#include "QtConvert.h"
#include "QtFonts.h"
#include "QtForms.h"
#include "QtLabels.h"
#include "platform/Exceptions.h"
#include "platform/Resources.h"

#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

namespace qt
{

namespace
{

// Paints the control's picture from a decoded copy kept between paints. A change of picture just
// drops that copy, and the next paint makes a new one.
class ImageWidget final : public QWidget
{
public:
    ImageWidget(TImage& image, FormPeer& form)
        : QWidget(form.Widget())
        , image_(image)
        , form_(form)
    {
    }

    void PictureChanged()
    {
        // A null picture_ is the mark that makes paintEvent decode again, so several changes
        // before a paint cost one decoding.
        picture_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TJPEGImage& graphic = image_.Picture()->Graphic();
        if (graphic.Empty())
            return;
        QPainter painter(this);
        // The device painted on, which is not the widget when it is drawn elsewhere.
        const QPaintDevice* device = painter.paintEngine()->paintDevice();
        // Any ratio above 1 counts as sharp, 1.25 as well as 2; when the engine names no device,
        // the widget's own ratio decides.
        const bool sharp = (device ? device : this)->devicePixelRatioF() > 1;
        // Sharpness is compared too, so a window taken from a screen of ratio 1 to one of ratio 2
        // gets the other rendering.
        if (picture_.isNull() || sharp_ != sharp) {
            picture_ = Rendering(graphic, sharp);
            sharp_ = sharp;
        }
        // At the picture's own size whichever rendering it is; smoothly where the screen's ratio
        // is not the rendering's.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // On a narrow screen, at its size there.
        if (const double scale = form_.Scale(); scale != 1)
            painter.scale(scale, scale);
        // The target rectangle is in the design's units: a 100 by 50 picture covers 100 by 50 even
        // when its rendering holds 200 by 100 pixels, and 50 by 25 at a scale of 0.5.
        painter.drawImage(QRect(0, 0, graphic.Width(), graphic.Height()), picture_);
    }

private:
    static QImage Decoded(const TJPEGImage& graphic)
    {
        const auto& pixels = graphic.Pixels();
        // QImage borrows the buffer it is given, so copy() is what lets the result outlive the
        // graphic's pixels. The row length is passed because Qt otherwise expects rows padded to 4
        // bytes: 101 pixels take 303 bytes here, not 304.
        return QImage(pixels.data(), graphic.Width(), graphic.Height(), graphic.Width() * 3,
            QImage::Format_RGB888)
            .copy();
    }

    // On a screen of more device pixels than logical ones, a picture read from resource X is
    // drawn from X@2x, the same picture at twice its size, where the program has one.
    static QImage Rendering(const TJPEGImage& graphic, bool sharp)
    {
        if (sharp && !graphic.ResourceName().empty()) {
            if (FindResource(graphic.ResourceName() + "@2x", RT_RCDATA)) {
                try {
                    TJPEGImage twice;
                    twice.LoadFromStream(
                        TResourceStream(graphic.ResourceName() + "@2x", RT_RCDATA));
                    // Exactly twice in both directions, or the picture itself is used: for 100 by
                    // 50, 200 by 100 is taken and 200 by 101 is not.
                    if (twice.Width() == 2 * graphic.Width()
                        && twice.Height() == 2 * graphic.Height()) {
                        QImage image = Decoded(twice);
                        image.setDevicePixelRatio(2);
                        return image;
                    }
                } catch (const Exception&) {
                    // The picture itself is still there to draw.
                }
            }
        }
        return Decoded(graphic);
    }

    TImage& image_;
    FormPeer& form_;
    QImage picture_; // decoded at the first paint after a change of picture or of sharpness
    bool sharp_ = false;
};

class ImagePeer final : public ControlPeer
{
public:
    // The widget is made here as a child of the form's widget, but ControlPeer deletes it.
    ImagePeer(TImage& image, FormPeer& form)
        : ControlPeer(image, new ImageWidget(image, form), &form)
    {
    }

protected:
    void Apply(Change what) override
    {
        // The cast holds because the constructor gave ControlPeer an ImageWidget.
        if (what == Change::Picture)
            static_cast<ImageWidget*>(Widget())->PictureChanged();
    }
};

// Enter on the button is answered by its form (DialogKey), the button having the keyboard.
class ButtonWidget final : public QPushButton
{
public:
    ButtonWidget(TButton& button, FormPeer& form)
        : QPushButton(form.Widget())
        , button_(button)
        , form_(form)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Both Enter keys go to the form; the others, Space among them, keep Qt's own handling of
        // a push button.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QPushButton::keyPressEvent(event);
            return;
        }
        const unsigned shift = ShiftState(event->key(), event->modifiers());
        // An event arrives accepted, so ignore() is needed for Qt to offer an unused Enter to the
        // parent widget.
        if (!form_.DialogKeyPressed(VK_RETURN, shift, &button_))
            event->ignore();
    }

private:
    TButton& button_;
    FormPeer& form_;
};

// Shows the button's caption and default state, and turns Qt's clicked signal into the control's
// Click.
class ButtonPeer final : public ControlPeer
{
public:
    ButtonPeer(TButton& button, FormPeer& form)
        : ControlPeer(button, new ButtonWidget(button, form), &form)
        , button_(button)
    {
        // Without this Qt may make a button the default one because it has the focus; here that
        // state follows Default() in Apply.
        View()->setAutoDefault(false);
        // With the widget as context, the connection ends when the widget is deleted.
        QObject::connect(View(), &QPushButton::clicked, View(), [&button] { button.Click(); });
    }

    std::vector<QWidget*> FocusChain() const override { return {Widget()}; }

protected:
    void Apply(Change what) override
    {
        if (what == Change::Caption)
            View()->setText(ToQString(button_.Caption()));
        else if (what == Change::Style)
            View()->setDefault(button_.Default());
    }

private:
    QPushButton* View() const { return static_cast<QPushButton*>(Widget()); }
    TButton& button_;
};

// The frame and the layout of its radio buttons; RadioGroupPeer fills the list and asks for a new
// layout after changing it.
class RadioGroupWidget final : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    // In the order of the items, so a position here is an item index. The buttons belong to Qt as
    // children of the frame; the vector does not delete them.
    std::vector<QRadioButton*> buttons;

    // The items share the frame's inside in equal rows.
    void Arrange()
    {
        // Also keeps the divisions below from dividing by zero.
        if (buttons.empty())
            return;
        const QRect inside = contentsRect();
        const int rows = static_cast<int>(buttons.size());
        const int rowHeight = inside.height() / rows;
        // Half of the pixels that equal rows leave over goes above the first: 103 pixels for 4
        // rows give rows of 25 with 3 left, so the first starts 1 pixel down.
        const int top = inside.top() + inside.height() % rows / 2;
        for (int i = 0; i < rows; ++i) {
            buttons[static_cast<std::size_t>(i)]->setGeometry(
                inside.left() + 4, top + i * rowHeight, inside.width() - 8, rowHeight);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        Arrange();
    }
};

// Keeps one radio button per item and the checked one in step with ItemIndex; a click goes the
// other way, through SetItemIndex.
class RadioGroupPeer final : public ControlPeer
{
public:
    RadioGroupPeer(TRadioGroup& group, FormPeer& form)
        : ControlPeer(group, new RadioGroupWidget(form.Widget()), &form)
        , widget_(static_cast<RadioGroupWidget*>(Widget()))
        , group_(group)
    {
    }

    std::vector<QWidget*> FocusChain() const override
    {
        return {widget_->buttons.begin(), widget_->buttons.end()};
    }

    // Tab enters at the checked button, or at the first one when none is checked; a group without
    // items gives nullptr.
    QWidget* FocusEntry() const override
    {
        const auto& buttons = widget_->buttons;
        const auto checked
            = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        return checked != buttons.end() ? *checked : ControlPeer::FocusEntry();
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Caption:
            widget_->setTitle(ToQString(group_.Caption()));
            break;
        case Change::Items:
            // New buttons start unchecked, so the index has to be shown again: hence the fall
            // through.
            MakeButtons();
            [[fallthrough]];
        case Change::ItemIndex:
            ShowItemIndex();
            break;
        default:
            break;
        }
    }

private:
    void MakeButtons()
    {
        // Deleting a button also ends its connection, and with it the index captured for the old
        // list. The vector is cleared at once because Arrange and FocusChain read it.
        for (QRadioButton* button : widget_->buttons)
            delete button;
        widget_->buttons.clear();
        int index = 0;
        for (const std::string& item : group_.Items()) {
            auto* button = new QRadioButton(ToQString(item), widget_);
            // Only the player's clicks: setChecked from the model emits no clicked().
            QObject::connect(button, &QRadioButton::clicked, button,
                [this, index] { group_.SetItemIndex(index); });
            // A child added to a parent already on screen stays hidden until shown.
            button->show();
            widget_->buttons.push_back(button);
            ++index;
        }
        // Adding buttons does not resize the frame, so no resizeEvent would place them.
        widget_->Arrange();
        // The form's Tab order must be rebuilt from the new buttons. Form() is null once the
        // form's peer is gone.
        if (Form())
            Form()->ArrangeTabOrder();
    }

    void ShowItemIndex()
    {
        // An index that matches no button, such as -1, leaves them all unchecked.
        const int index = group_.ItemIndex();
        for (int i = 0; i < static_cast<int>(widget_->buttons.size()); ++i) {
            QRadioButton* button = widget_->buttons[static_cast<std::size_t>(i)];
            if (button->isChecked() == (i == index))
                continue;
            // An exclusive button cannot be unchecked directly.
            button->setAutoExclusive(false);
            button->setChecked(i == index);
            button->setAutoExclusive(true);
        }
    }

    RadioGroupWidget* widget_;
    TRadioGroup& group_;
};

// Shows the memo's lines in a Qt text editor and sends the player's edits back as a whole new list
// of lines.
class MemoPeer final : public ControlPeer
{
public:
    MemoPeer(TMemo& memo, FormPeer& form)
        : ControlPeer(memo, new QPlainTextEdit(form.Widget()), &form)
        , widget_(static_cast<QPlainTextEdit*>(Widget()))
        , memo_(memo)
    {
        // Tab leaves the memo instead of typing a tab character into it.
        widget_->setTabChangesFocus(true);
        QObject::connect(widget_, &QPlainTextEdit::textChanged, widget_, [this] {
            if (!showingLines_)
                memo_.TextEdited(EditedLines());
        });
    }

    std::vector<QWidget*> FocusChain() const override { return {widget_}; }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Lines: {
            QStringList lines;
            for (const std::string& line : memo_.Lines())
                lines << ToQString(line);
            // setPlainText emits textChanged before it returns; without the flag the memo's own
            // lines would come back to it as an edit.
            showingLines_ = true;
            widget_->setPlainText(lines.join(u'\n'));
            showingLines_ = false;
            break;
        }
        case Change::Style: {
            widget_->setLineWrapMode(
                memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            const auto policy = memo_.ScrollBars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            widget_->setVerticalScrollBarPolicy(policy);
            widget_->setHorizontalScrollBarPolicy(policy);
            break;
        }
        case Change::Color: {
            QPalette palette = widget_->palette();
            // Base is the background of the text area. Changing a copy of the current palette
            // keeps the text colour set by Change::Font.
            palette.setColor(QPalette::Base, ToQColor(memo_.Color()));
            widget_->setPalette(palette);
            break;
        }
        default:
            break;
        }
    }

private:
    std::vector<std::string> EditedLines() const
    {
        std::vector<std::string> lines;
        const QString text = widget_->toPlainText();
        // Splitting an empty text would give one empty line, where an empty memo has none. A final
        // line feed does count: "a\n" gives "a" and "".
        if (text.isEmpty())
            return lines;
        for (const QString& line : text.split(u'\n'))
            lines.push_back(FromQString(line));
        return lines;
    }

    QPlainTextEdit* widget_;
    TMemo& memo_;
    bool showingLines_ = false;
};

} // namespace

ControlPeer::ControlPeer(TControl& control, QWidget* widget, FormPeer* form)
    : control_(control)
    , widget_(widget)
    , form_(form)
{
    // This runs before the derived peer is built, so Adopt may store the pointer but must not call
    // its virtual methods.
    if (form_)
        form_->Adopt(this);
}

ControlPeer::~ControlPeer()
{
    // The form must forget this peer before it goes, as it walks its children to place them. A
    // form's peer destroyed first has already set form_ to null.
    if (form_)
        form_->Release(this);
    // Null when the parent widget was deleted first and took this one along; deleting null does
    // nothing.
    delete widget_.data();
}

QWidget* ControlPeer::FocusEntry() const
{
    const auto chain = FocusChain();
    return chain.empty() ? nullptr : chain.front();
}

// Does what is common to the controls, then lets Apply do the rest. FormPeer overrides this and
// comes here for font and cursor alone.
void ControlPeer::Update(Change what)
{
    switch (what) {
    case Change::Bounds:
        // On a form the rectangle is scaled by OnScreen. Without one it is taken as it stands, a
        // negative size becoming 0.
        widget_->setGeometry(form_
                ? form_->OnScreen(control_)
                : QRect(control_.Left(), control_.Top(), std::max(0, control_.Width()),
                    std::max(0, control_.Height())));
        // Told after the geometry is set, so that the siblings find the new place.
        if (form_)
            form_->ControlPlaced(*this);
        break;
    case Change::Visible:
        widget_->setVisible(control_.Visible());
        if (form_)
            form_->ControlPlaced(*this);
        break;
    case Change::Font: {
        widget_->setFont(ToQFont(control_.Font()));
        QPalette palette = widget_->palette();
        const QColor color = ToQColor(control_.Font().Color);
        // Qt draws text with different roles: WindowText on labels, ButtonText on push buttons,
        // Text in editors.
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, color);
        widget_->setPalette(palette);
        break;
    }
    case Change::Cursor:
        // The hand is the one shape set here; with another value the widget goes back to its
        // parent's cursor.
        if (control_.Cursor() == TCursor::crHandPoint)
            widget_->setCursor(Qt::PointingHandCursor);
        else
            widget_->unsetCursor();
        break;
    case Change::Style:
        if (form_)
            form_->ArrangeTabOrder();
        break;
    default:
        break;
    }
    // Reached for every change, those with no common part, such as Picture or Lines, included.
    Apply(what);
}

// These functions return the sole owner of the new peer; the form keeps a plain pointer, which the
// peer's destructor withdraws.
std::unique_ptr<Peer> MakeImagePeer(TImage& image, FormPeer& form)
{
    return std::make_unique<ImagePeer>(image, form);
}

std::unique_ptr<Peer> MakeButtonPeer(TButton& button, FormPeer& form)
{
    return std::make_unique<ButtonPeer>(button, form);
}

std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, FormPeer& form)
{
    return std::make_unique<RadioGroupPeer>(group, form);
}

std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, FormPeer& form)
{
    return std::make_unique<MemoPeer>(memo, form);
}

} // namespace qt
