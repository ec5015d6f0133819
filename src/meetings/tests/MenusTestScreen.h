#pragma once

#include "meetings/MeetingActionServices.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QTemporaryDir>

#include <memory>

namespace tessaro::testing {

/// A meeting's screen over a fresh in-memory store: one stored, ready meeting with a transcript
/// of two lines, shown without a processing pipeline unless one is given.
struct MenusTestScreen {
    explicit MenusTestScreen(MeetingActionServices actions = {}, ProcessingCoordinator* processing = nullptr);

    /// Adds a summary, minutes and insights record to the meeting, each marked as edited or not.
    void addDeliverables(bool summaryEdited, bool minutesEdited, bool insightsEdited);
    /// Saves the store; fails the test when it cannot.
    void save();

    static const QDateTime now;

    QTemporaryDir folder;
    std::unique_ptr<ModelContainerStore> store;
    std::shared_ptr<Meeting> meeting;
    std::unique_ptr<MeetingDetailViewModel> screen;
};

} // namespace tessaro::testing
