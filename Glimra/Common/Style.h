#pragma once

#include <QProxyStyle>

namespace Glimra {

/// Qt's own controls, menus and dialogs in the program's look, over Fusion: one slim scroll bar everywhere, disabled
/// text drawn once, check boxes and radio buttons whose edge shows in either appearance, and the program's symbols
/// where the desktop has no icons of its own.
class Style : public QProxyStyle {
public:
    Style();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    QRect scrollBarPart(const QStyleOptionComplex& option, SubControl part) const;
    void drawScrollBar(const QStyleOptionComplex& option, QPainter& painter) const;
    static void drawCheckBox(const QStyleOption& option, QPainter& painter);
    static void drawRadioButton(const QStyleOption& option, QPainter& painter);
};

} // namespace Glimra
