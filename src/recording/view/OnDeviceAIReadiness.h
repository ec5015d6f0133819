#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

/// The record screen's row on the on-device AI that writes the minutes. It only informs:
/// recording never waits for it, and it offers "Enable" when the AI is merely switched off.
class OnDeviceAIReadiness : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OnDeviceAIReadiness is built by the record section")

    /// True when the on-device AI can write minutes now.
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    /// True when the AI is only switched off: the row offers "Enable".
    Q_PROPERTY(bool canEnable READ canEnable NOTIFY stateChanged)
    /// The row's text: "On-device AI" when ready, else why recording goes on without it.
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)

public:
    /// Where the AI stands, as the row tells it.
    enum class State { ready, notEnabled, notReady };

    /// `read` answers where the AI stands now; `enable` leads the user to where it is turned on.
    OnDeviceAIReadiness(std::function<State()> read, std::function<void()> enable, QObject* parent = nullptr);

    bool ready() const { return m_state == State::ready; }
    bool canEnable() const { return m_state == State::notEnabled; }
    QString text() const;

    /// Reads the state again; the record screen asks each time it is shown or the app comes back.
    Q_INVOKABLE void refresh();
    /// The row's "Enable" button.
    Q_INVOKABLE void enable();

Q_SIGNALS:
    void stateChanged();

private:
    const std::function<State()> m_read;
    const std::function<void()> m_enable;
    State m_state;
};

} // namespace tessaro
