#pragma once

#include "app/IntelligenceStatus.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The home screen's warning that the on-device language model cannot write minutes yet.
class IntelligenceBannerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeViewModel")

    /// True while the model is not ready; the banner takes no space otherwise.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    /// Why minutes cannot be written and what still works; empty while ready.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    /// True when the user can install the model: the "Open Settings" button is shown.
    Q_PROPERTY(bool showsSettingsButton READ showsSettingsButton NOTIFY showsSettingsButtonChanged)

public:
    /// Starts as ready (no banner) until the first `refresh()`.
    explicit IntelligenceBannerViewModel(IntelligenceStatusSource& source, QObject* parent = nullptr);

    bool visible() const { return m_status.value != IntelligenceStatus::Case::ready; }
    QString message() const;
    bool showsSettingsButton() const
    {
        return m_status.value == IntelligenceStatus::Case::notEnabled && m_installable;
    }

    /// Reads the model's status again: when the screen appears and when the application comes to the front.
    void refresh();
    /// Opens the settings where the model is installed.
    Q_INVOKABLE void openSettings();

Q_SIGNALS:
    void visibleChanged();
    void messageChanged();
    void showsSettingsButtonChanged();

private:
    IntelligenceStatusSource& m_source;
    IntelligenceStatus m_status = IntelligenceStatus::ready();
    bool m_installable = true;
};

} // namespace tessaro
