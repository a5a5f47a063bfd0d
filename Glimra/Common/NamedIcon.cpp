/*
 * Wraps a picture in an icon engine that adds a name. Drawing and sizes are passed on to the
 * wrapped icon, so Qt paints the picture as it is, while `QIcon::name()` returns the theme name.
 */
#include "Glimra/Common/NamedIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace Glimra {
namespace {

class NamedIconEngine : public QIconEngine {
public:
    NamedIconEngine(QIcon picture, QString name)
        : picture_(std::move(picture))
        , name_(std::move(name))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture_.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return picture_.pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture_.availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    // The base class answers false, which would let an icon around an empty picture pass for a
    // filled one.
    bool isNull() override { return picture_.isNull(); }
    QString key() const override { return QStringLiteral("Glimra::NamedIconEngine"); }
    // Qt clones the engine when an icon that shares it is about to change; the name has to go
    // along.
    QIconEngine* clone() const override { return new NamedIconEngine(picture_, name_); }

private:
    QIcon picture_;
    QString name_;
};

} // namespace

QIcon namedIcon(const QIcon& picture, const QString& themeName)
{
    // The icon takes ownership of the engine.
    return QIcon(new NamedIconEngine(picture, themeName));
}

} // namespace Glimra
