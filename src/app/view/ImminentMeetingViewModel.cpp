#include "app/view/ImminentMeetingViewModel.h"

#include "app/AppState.h"
#include "app/view/HomeRecordingRequest.h"
#include "app/view/HomeTexts.h"

namespace tessaro {

namespace {

template <class T>
void assign(ImminentMeetingViewModel* model, T& field, T value, void (ImminentMeetingViewModel::*signal)())
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(model->*signal)();
}

} // namespace

ImminentMeetingViewModel::ImminentMeetingViewModel(AppState& appState, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
{
    connect(&m_appState, &AppState::imminentEventChanged, this, &ImminentMeetingViewModel::update);
    connect(&m_appState, &AppState::isRecordingChanged, this, &ImminentMeetingViewModel::update);
    update();
}

void ImminentMeetingViewModel::record()
{
    if (const auto& event = m_appState.imminentEvent())
        requestRecording(m_appState, *event, MeetingMode::videoCall);
}

void ImminentMeetingViewModel::update()
{
    const auto& event = m_appState.imminentEvent();
    assign(this, m_visible, event.has_value(), &ImminentMeetingViewModel::visibleChanged);
    assign(this, m_title, event ? event->title : QString(), &ImminentMeetingViewModel::titleChanged);
    assign(this, m_startText,
           event ? shortTime(event->start.toLocalTime().time()) : QString(),
           &ImminentMeetingViewModel::startTextChanged);
    assign(this, m_canRecord, !m_appState.isRecording(), &ImminentMeetingViewModel::canRecordChanged);
}

} // namespace tessaro
