#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tessaro {

class CalendarWriter;
class EmailService;
class MeetingExportService;
class MeetingTranslationState;

/// What the actions on a whole meeting write to beyond the store. Each may be missing: the items
/// that need it are then left out. Everything outlives the screens.
struct MeetingActionServices {
    MeetingExportService* exporter = nullptr;
    EmailService* mail = nullptr;
    CalendarWriter* calendar = nullptr;
    /// Copies text where the user pastes it.
    std::function<void(const QString& text)> copyText;
    /// Shows a saved file in the file manager.
    std::function<void(const QString& path)> reveal;
    /// Makes the translation of one screen's meeting, owned by `parent`; none without translation.
    std::function<MeetingTranslationState*(QObject* parent)> translation;
};

} // namespace tessaro
