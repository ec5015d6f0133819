#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Groups the analysed windows of a recording into voices. The number of speakers is not
/// given: it follows from the thresholds, bounded by `maxSpeakers`.
namespace SpeakerClustering {

using Vectors = std::span<const std::vector<float>>;
using Group = std::vector<int>; ///< window indexes

struct Configuration {
    float cosineThreshold = 0.45f;     ///< group merging stops past this cosine distance…
    int maxInitialClusters = 16;       ///< …once at most this many groups remain
    float separationThreshold = 3.0f;  ///< clusters less separated than this are merged
    int maxSpeakers = 6;               ///< at most this many clusters survive separation
    double minimumClusterFraction = 0.03; ///< with `minimumClusterWindows`, the least size of a cluster
    int minimumClusterWindows = 3;
    int maxTransitionalRun = 2;        ///< longest run that may count as a transition
    float minimumDeviation = 0.25f;    ///< floor of the pooled deviation in the separation
    int maxItems = 600;                ///< most initial groups; longer inputs start in blocks
    bool standardizes = true;          ///< standardise each dimension (else scale to unit length)
    std::optional<float> centroidMergeThreshold; ///< when set, merge clusters this similar at the end

    static Configuration defaults() { return {}; }
    friend bool operator==(const Configuration&, const Configuration&) = default;
};

/// One cluster in the raw vector space: member count, per-dimension sums and sums of squares.
struct GroupStatistics {
    float count = 0;
    std::vector<float> sum;
    std::vector<float> squares;

    GroupStatistics(const Group& members, Vectors vectors);
    void add(const GroupStatistics& other);
};

/// One label per vector (0, 1, 2, … in order of first appearance); empty when stopped.
std::optional<std::vector<int>> cluster(Vectors vectors, const Configuration& configuration, std::stop_token stop);

/// The first distinct value becomes 0, the next new one 1, and so on.
std::vector<int> relabelByFirstAppearance(std::span<const int> values);

// The stages, in order; exposed for their own tests.
std::vector<std::vector<float>> standardize(Vectors vectors);
std::vector<std::vector<float>> unitLength(Vectors vectors);
std::vector<Group> initialGroups(int count, int maxItems);
std::optional<std::vector<Group>> agglomerate(std::vector<Group> groups, Vectors vectors,
                                              const Configuration& configuration, std::stop_token stop);
std::vector<Group> absorbSmallClusters(std::vector<Group> groups, Vectors vectors, const Configuration& configuration);
std::vector<Group> dissolveTransitionalClusters(std::vector<Group> groups, Vectors vectors,
                                                const Configuration& configuration);
std::optional<std::vector<Group>> mergeBySeparation(std::vector<Group> groups, Vectors rawVectors,
                                                    const Configuration& configuration, std::stop_token stop);
std::vector<int> mergeSimilarCentroids(std::vector<int> labels, Vectors vectors, float threshold);

float cosineDistance(std::span<const float> a, std::span<const float> b);
std::vector<float> centroid(const Group& members, Vectors vectors);

} // namespace SpeakerClustering

} // namespace tessaro
