#include "recording/view/OnDeviceAIReadiness.h"

namespace tessaro {

OnDeviceAIReadiness::OnDeviceAIReadiness(std::function<State()> read, std::function<void()> enable, QObject* parent)
    : QObject(parent)
    , m_read(std::move(read))
    , m_enable(std::move(enable))
    , m_state(m_read())
{
}

QString OnDeviceAIReadiness::text() const
{
    if (ready())
        return tr("On-device AI");
    return tr("On-device AI is not ready. You can record anyway: transcription works on-device, and you can "
              "retry the minutes later.");
}

void OnDeviceAIReadiness::refresh()
{
    const State state = m_read();
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void OnDeviceAIReadiness::enable()
{
    if (canEnable())
        m_enable();
}

} // namespace tessaro
