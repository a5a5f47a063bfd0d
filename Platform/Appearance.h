#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace Platform {

namespace X11 {
class XSettings;
}

/// What one source says about the appearance. It may have no opinion.
struct AppearanceHints {
    std::optional<bool> isDark;
    std::optional<bool> reducesMotion;
};

/// How the desktop wants programs to look, live: from the settings portal, else XSETTINGS, else the palette.
class Appearance : public QObject {
    Q_OBJECT

public:
    Appearance();
    ~Appearance() override;
    static Appearance& shared();

    bool isDark() const { return isDark_; }
    bool reducesMotion() const { return reducesMotion_; }

    /// For tests: from now on this holds, whatever the desktop says.
    void setDark(bool dark);
    void setReducesMotion(bool reduces);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPortal();
    void takePortalSetting(const QString& group, const QString& key, const QVariant& value);
    void watchXSettings();
    void readPalette();
    void update();

    AppearanceHints forced_;
    AppearanceHints portal_;
    AppearanceHints portalExtras_; ///< One desktop's own keys, which are older than the common ones.
    AppearanceHints xSettings_;
    AppearanceHints palette_;
    bool isDark_ = false;
    bool reducesMotion_ = false;
    std::unique_ptr<X11::XSettings> xSettingsWatch_;
};

} // namespace Platform
