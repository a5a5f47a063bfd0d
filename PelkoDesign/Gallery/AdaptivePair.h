#pragma once

#include <QLayout>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace PelkoGallery {

/// Lays two widgets out side by side where their ideal widths fit, and else one above the other.
class AdaptivePair : public QLayout {
public:
    struct Form {
        int spacing = 0;
        /// Makes the first widget a square.
        std::optional<int> firstSide;
        int firstMinimumWidth = 0;
    };

    /// A widget that holds the two.
    static QWidget* make(QWidget* first, QWidget* second, const Form& sideBySide, const Form& stacked);

    void addItem(QLayoutItem* item) override { items_.emplace_back(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, sizeHint().height()}; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    AdaptivePair(QWidget* host, const Form& sideBySide, const Form& stacked);

    int firstIdealWidth() const;
    int idealWidth() const;
    /// Seen left to right.
    std::array<QRect, 2> places(int width) const;

    std::vector<std::unique_ptr<QLayoutItem>> items_;
    Form sideBySide_;
    Form stacked_;
};

} // namespace PelkoGallery
