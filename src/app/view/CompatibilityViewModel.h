#pragma once

#include "app/CompatibilityCheck.h"
#include "app/ProductLinks.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

class IntelligenceStatusSource;

/// The compatibility gate's screen: what is wrong with this computer and the way out.
class CompatibilityViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with its services")

    /// True when nothing stops the application; the window then leaves the gate.
    Q_PROPERTY(bool compatible READ compatible NOTIFY compatibleChanged)
    /// The icon tile's symbol name: "xmark.octagon" when unsupported, else "sparkles".
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    /// The screen's heading.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// What is wrong, in one or two sentences; empty when compatible.
    Q_PROPERTY(QString explanation READ explanation NOTIFY explanationChanged)
    /// The product's requirements, the same on every screen.
    Q_PROPERTY(QString notice READ notice CONSTANT)
    /// True when the user can fix it here: "Open Settings" and "Try again" are shown.
    Q_PROPERTY(bool showsSettingsActions READ showsSettingsActions NOTIFY showsSettingsActionsChanged)
    /// True when only support can help: "Get support and a refund" is shown.
    Q_PROPERTY(bool showsSupportAction READ showsSupportAction NOTIFY showsSupportActionChanged)

public:
    using Evaluation = std::function<CompatibilityCheck::Screen()>;

    /// Runs `evaluate` at once and again on each retry; `intelligence` opens the model's
    /// settings; `openUrl` opens the support page.
    CompatibilityViewModel(Evaluation evaluate, IntelligenceStatusSource& intelligence, UrlOpener openUrl,
                           QObject* parent = nullptr);

    /// The screen shown now.
    const CompatibilityCheck::Screen& screen() const { return m_screen; }

    bool compatible() const { return m_compatible; }
    const QString& symbol() const { return m_symbol; }
    const QString& title() const { return m_title; }
    const QString& explanation() const { return m_explanation; }
    QString notice() const;
    bool showsSettingsActions() const { return m_showsSettingsActions; }
    bool showsSupportAction() const { return m_showsSupportAction; }

    /// Evaluates the computer again and shows the result ("Try again").
    Q_INVOKABLE void retry();
    /// Opens the settings where the language model is set up.
    Q_INVOKABLE void openSettings();
    /// Opens the product's support page in the browser.
    Q_INVOKABLE void openSupport();

Q_SIGNALS:
    void compatibleChanged();
    void symbolChanged();
    void titleChanged();
    void explanationChanged();
    void showsSettingsActionsChanged();
    void showsSupportActionChanged();

private:
    void show(const CompatibilityCheck::Screen& screen);
    void setCompatible(bool value);
    void setSymbol(const QString& value);
    void setTitle(const QString& value);
    void setExplanation(const QString& value);
    void setShowsSettingsActions(bool value);
    void setShowsSupportAction(bool value);

    const Evaluation m_evaluate;
    IntelligenceStatusSource& m_intelligence;
    const UrlOpener m_openUrl;
    CompatibilityCheck::Screen m_screen;
    bool m_compatible = false;
    QString m_symbol;
    QString m_title;
    QString m_explanation;
    bool m_showsSettingsActions = false;
    bool m_showsSupportAction = false;
};

} // namespace tessaro
