#pragma once

#include "PelkoDesign/Text/PelkoTextView.h"

namespace PelkoGallery {

/// A plain text that follows the environment.
class Label : public PelkoTextView {
public:
    struct Values {
        QString text;
        PelkoTokens::TextStyle style = PelkoTokens::TextStyle::body;
        PelkoColor color = PelkoColors::primary;
        bool isBold = false;
        /// In place of the style's, whatever the text scale.
        std::optional<PelkoFont> font;
        /// It stays on one line, and loses its middle when that is too long.
        bool truncatesMiddle = false;
        /// It is as high as a reading of this size, and shares that reading's baseline.
        std::optional<PelkoTokens::Reading> beside;
    };

    explicit Label(Values values, QWidget* parent = nullptr);

    /// What is shown in this width.
    PelkoText fittedText(double width, const PelkoEnvironment& environment) const;

private:
    QSizeF contentSize(double width, const PelkoEnvironment& environment) const override;
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    /// The text whose height and baseline count.
    PelkoText strut(const PelkoText& own, const PelkoEnvironment& environment) const;

    Values values_;
};

} // namespace PelkoGallery
