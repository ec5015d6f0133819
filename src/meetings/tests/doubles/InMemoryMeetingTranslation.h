#pragma once

#include "meetings/MeetingTranslationState.h"

namespace tessaro {

/// A meeting translation whose state tests set directly; counts what the screen asks of it.
class InMemoryMeetingTranslation final : public MeetingTranslationState {
public:
    bool translating = false;
    double fraction = 0;
    QString language; ///< the finished translation's language; "" for none
    MeetingTranslation texts; ///< the finished translation's texts, offered while `language` is set
    bool shows = false;
    int cancels = 0;
    int resets = 0;

    bool isTranslating() const override { return translating; }
    double progress() const override { return fraction; }
    bool hasTranslation() const override { return !language.isEmpty(); }
    QString targetLanguage() const override { return language; }
    const MeetingTranslation* current() const override { return language.isEmpty() ? nullptr : &texts; }
    bool showsTranslation() const override { return shows; }
    void setShowsTranslation(bool value) override
    {
        shows = value;
        Q_EMIT changed();
    }
    void cancel() override
    {
        ++cancels;
        translating = false;
        Q_EMIT changed();
    }
    void reset() override
    {
        ++resets;
        translating = false;
        language.clear();
        texts = {};
        shows = false;
        Q_EMIT changed();
    }
};

} // namespace tessaro
