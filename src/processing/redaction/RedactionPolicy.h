#pragma once

#include "processing/redaction/RedactionCategory.h"
#include "processing/redaction/RedactionSettings.h"

#include <functional>
#include <optional>
#include <set>

namespace tessaro {

class Meeting;

/// The categories one redaction call hides; an empty set hides nothing.
struct RedactionPolicy {
    std::set<RedactionCategory> categories;

    /// The policy that hides nothing.
    static RedactionPolicy none() { return {}; }

    bool isEmpty() const { return categories.empty(); }
    bool contains(RedactionCategory category) const { return categories.contains(category); }

    /// The categories to apply to team data. Without workspace settings: the standard set. With
    /// settings and forced redaction: their categories, or the standard set when they name none
    /// (a workspace cannot switch forced redaction off). With settings, not forced: their
    /// categories while `enabled`, none otherwise.
    static std::set<RedactionCategory> effectiveCategories(const std::optional<RedactionSettings>& settings,
                                                           bool forced);

    bool operator==(const RedactionPolicy&) const = default;
};

/// Gives the redaction policy of a meeting; installed by whoever knows the meeting's workspace.
/// Called on the GUI thread.
using RedactionPolicyProvider = std::function<RedactionPolicy(const Meeting&)>;

} // namespace tessaro
