// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' peer and widget: the caption drawn line by line into a picture kept until the
// caption or the look changes, and a transparent label made opaque where it covers nothing but its
// form, so that moving it costs a copy of its pixels.
#include "QtLabels.h"

#include "QtConvert.h"
#include "QtFonts.h"
#include "QtForms.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace qt
{

namespace
{

// The label is drawn once per caption and look into a picture that each paint only copies: the
// falling word repaints 64 times a second, and laying out and drawing its letters again each time
// was most of what a tick cost.
class LabelWidget final : public QWidget
{
public:
    LabelWidget(TLabel& label, FormPeer& form)
        : QWidget(form.Widget())
        , label_(label)
        , form_(form)
    {
    }

    // Its caption, font, colours or transparency changed.
    void LookChanged() { picture_ = QImage(); }

    // A transparent label that covers nothing but its form is drawn on the form's colour and
    // tells Qt that it paints every pixel of its own: then Qt moves it by copying its pixels,
    // rather than painting the form beneath and the label again, which it must do where the label
    // lies over another control. `next` is where the label is about to be.
    void SettleOpacity(const QRect& next)
    {
        const bool opaque = label_.Transparent() && OverFormAlone(geometry().united(next));
        if (opaque == testAttribute(Qt::WA_OpaquePaintEvent))
            return;
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QRgb background = Background();
        const double scale = form_.Scale();
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio
            || picture_.deviceIndependentSize() != QSizeF(size()) || background != background_
            || scale != scale_)
            Draw(ratio, background, scale);
        QPainter(this).drawImage(0, 0, picture_);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false))
            return;
        if (rect().contains(event->position().toPoint()))
            label_.Click();
    }

private:
    bool OverFormAlone(const QRect& area) const
    {
        for (const QObject* child : parentWidget()->children()) {
            if (child == this || !child->isWidgetType())
                continue;
            const auto* widget = static_cast<const QWidget*>(child);
            if (!widget->isWindow() && !widget->isHidden() && widget->geometry().intersects(area))
                return false;
        }
        return true;
    }

    // What the text is drawn on: transparent where the label lets what lies beneath show.
    QRgb Background() const
    {
        if (!label_.Transparent())
            return ToQColor(label_.Color()).rgb();
        const TControl* form = label_.Parent();
        if (!form || !testAttribute(Qt::WA_OpaquePaintEvent))
            return qRgba(0, 0, 0, 0);
        return ToQColor(form->Color()).rgb();
    }

    // At the screen's pixel density, each line on its own baseline, a line height below the one
    // before, as drawText places it; on a narrow screen, at the form's scale.
    void Draw(qreal ratio, QRgb background, double scale)
    {
        const bool opaque = qAlpha(background) == 255;
        picture_ = QImage((QSizeF(size()) * ratio).toSize(),
            opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(QColor::fromRgba(background));
        background_ = background;
        scale_ = scale;
        QPainter painter(&picture_);
        if (scale != 1)
            painter.scale(scale, scale);
        painter.setPen(ToQColor(label_.Font().Color));
        QFont font = ToQFont(label_.Font());
        // Scaled, the letters keep their advances in proportion, as the label was measured: the
        // hinting of another size would widen some of them beyond its edge.
        if (scale != 1)
            font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetrics metrics(font);
        int baseline = metrics.ascent();
        for (const std::string& text : label_.Lines()) {
            QTextLayout layout(ToQString(text), font, this);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            if (line.isValid()) {
                line.setPosition(QPointF(0, baseline - line.ascent()));
                line.draw(&painter, QPointF(0, 0));
            }
            baseline += metrics.height();
        }
    }

    TLabel& label_;
    FormPeer& form_;
    bool pressed_ = false;
    QImage picture_; // drawn at the first paint after a change
    QRgb background_ = 0;
    double scale_ = 1;
};

class LabelPeer final : public ControlPeer
{
public:
    LabelPeer(TLabel& label, FormPeer& form)
        : ControlPeer(label, new LabelWidget(label, form), &form)
    {
    }

    void Update(Change what) override
    {
        if (what == Change::Bounds) {
            View()->SettleOpacity(Form()->OnScreen(Control()));
        }
        ControlPeer::Update(what);
    }

    void SiblingPlaced() override { View()->SettleOpacity(View()->geometry()); }

protected:
    void Apply(Change what) override
    {
        LabelWidget* widget = View();
        if (what == Change::Caption || what == Change::Font || what == Change::Color)
            widget->LookChanged();
        if (what == Change::Color)
            widget->SettleOpacity(widget->geometry());
        // Moving or showing the widget repaints what it must already.
        if (what != Change::Bounds && what != Change::Visible)
            widget->update();
    }

private:
    LabelWidget* View() const { return static_cast<LabelWidget*>(Widget()); }
};

} // namespace

std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, FormPeer& form)
{
    return std::make_unique<LabelPeer>(label, form);
}

} // namespace qt
