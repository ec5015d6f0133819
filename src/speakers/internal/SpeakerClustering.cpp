#include "speakers/internal/SpeakerClustering.h"

#include "speakers/SpeakerEmbedding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tessaro::SpeakerClustering {

namespace {

float dot(std::span<const float> a, std::span<const float> b)
{
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

std::vector<int> labelsOf(const std::vector<Group>& groups, int count)
{
    std::vector<int> labels(size_t(count), 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        for (int member : groups[g])
            labels[size_t(member)] = int(g);
    }
    return labels;
}

/// The centroid of every label 0 … labelCount − 1 (all zeros for a label without windows).
std::vector<std::vector<float>> labelCentroids(const std::vector<int>& labels, int labelCount, Vectors vectors)
{
    std::vector<Group> members(static_cast<size_t>(labelCount));
    for (size_t i = 0; i < labels.size(); ++i)
        members[size_t(labels[i])].push_back(int(i));
    std::vector<std::vector<float>> centroids;
    centroids.reserve(members.size());
    for (const Group& group : members)
        centroids.push_back(centroid(group, vectors));
    return centroids;
}

/// The index of the nearest centroid by cosine distance, the first on ties.
int nearest(std::span<const float> vector, const std::vector<std::vector<float>>& centroids)
{
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t c = 0; c < centroids.size(); ++c) {
        const float distance = cosineDistance(vector, centroids[c]);
        if (distance < bestDistance) {
            best = int(c);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

float cosineDistance(std::span<const float> a, std::span<const float> b)
{
    return 1.0f - SpeakerEmbedding::cosineSimilarity(a, b);
}

std::vector<float> centroid(const Group& members, Vectors vectors)
{
    std::vector<float> sum(vectors.empty() ? 0 : vectors.front().size(), 0.0f);
    if (members.empty())
        return sum;
    for (int member : members) {
        const std::vector<float>& vector = vectors[size_t(member)];
        for (size_t d = 0; d < sum.size(); ++d)
            sum[d] += vector[d];
    }
    for (float& value : sum)
        value /= float(members.size());
    return sum;
}

GroupStatistics::GroupStatistics(const Group& members, Vectors vectors)
    : count(float(members.size())),
      sum(vectors.empty() ? 0 : vectors.front().size(), 0.0f),
      squares(sum.size(), 0.0f)
{
    for (int member : members) {
        const std::vector<float>& vector = vectors[size_t(member)];
        for (size_t d = 0; d < sum.size(); ++d) {
            sum[d] += vector[d];
            squares[d] += vector[d] * vector[d];
        }
    }
}

void GroupStatistics::add(const GroupStatistics& other)
{
    count += other.count;
    for (size_t d = 0; d < sum.size(); ++d) {
        sum[d] += other.sum[d];
        squares[d] += other.squares[d];
    }
}

std::vector<int> relabelByFirstAppearance(std::span<const int> values)
{
    std::map<int, int> assigned;
    std::vector<int> labels;
    labels.reserve(values.size());
    for (int value : values) {
        const auto [at, inserted] = assigned.try_emplace(value, int(assigned.size()));
        labels.push_back(at->second);
    }
    return labels;
}

std::vector<std::vector<float>> standardize(Vectors vectors)
{
    const size_t n = vectors.size();
    const size_t dimensions = n == 0 ? 0 : vectors.front().size();
    std::vector<std::vector<float>> standardized(vectors.begin(), vectors.end());
    for (size_t d = 0; d < dimensions; ++d) {
        float mean = 0;
        for (const auto& vector : vectors)
            mean += vector[d];
        mean /= float(n);
        float variance = 0;
        for (const auto& vector : vectors)
            variance += (vector[d] - mean) * (vector[d] - mean);
        const float deviation = std::max(std::sqrt(variance / float(n)), 1e-6f);
        for (auto& vector : standardized)
            vector[d] = (vector[d] - mean) / deviation;
    }
    return standardized;
}

std::vector<std::vector<float>> unitLength(Vectors vectors)
{
    std::vector<std::vector<float>> scaled(vectors.begin(), vectors.end());
    for (auto& vector : scaled) {
        if (!std::all_of(vector.begin(), vector.end(), [](float v) { return std::isfinite(v); }))
            continue;
        const float squares = dot(vector, vector);
        if (!(squares > 0))
            continue;
        const float length = std::sqrt(squares);
        for (float& value : vector)
            value /= length;
    }
    return scaled;
}

std::vector<Group> initialGroups(int count, int maxItems)
{
    const int block = std::max(1, (count + std::max(maxItems, 1) - 1) / std::max(maxItems, 1));
    std::vector<Group> groups;
    for (int first = 0; first < count; first += block) {
        Group group;
        for (int i = first; i < std::min(count, first + block); ++i)
            group.push_back(i);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<std::vector<Group>> agglomerate(std::vector<Group> groups, Vectors vectors,
                                              const Configuration& configuration, std::stop_token stop)
{
    const size_t m = groups.size();
    std::vector<std::vector<float>> centroids;
    centroids.reserve(m);
    for (const Group& group : groups)
        centroids.push_back(centroid(group, vectors));
    std::vector<float> distance(m * m, 0.0f);
    for (size_t g = 0; g < m; ++g) {
        for (size_t h = g + 1; h < m; ++h)
            distance[g * m + h] = distance[h * m + g] = cosineDistance(centroids[g], centroids[h]);
    }
    std::vector<float> size(m);
    for (size_t g = 0; g < m; ++g)
        size[g] = float(groups[g].size());
    std::vector<size_t> active(m);
    for (size_t g = 0; g < m; ++g)
        active[g] = g;

    while (active.size() > 1) {
        if (stop.stop_requested())
            return std::nullopt;
        size_t bestG = 0;
        size_t bestH = 1;
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < active.size(); ++i) {
            const float* row = distance.data() + active[i] * m;
            for (size_t j = i + 1; j < active.size(); ++j) {
                if (row[active[j]] < best) {
                    best = row[active[j]];
                    bestG = i;
                    bestH = j;
                }
            }
        }
        if (best > configuration.cosineThreshold && active.size() <= size_t(configuration.maxInitialClusters))
            break;
        const size_t g = active[bestG];
        const size_t h = active[bestH];
        for (size_t k : active) {
            if (k == g || k == h)
                continue;
            const float merged = (distance[g * m + k] * size[g] + distance[h * m + k] * size[h]) / (size[g] + size[h]);
            distance[g * m + k] = distance[k * m + g] = merged;
        }
        groups[g].insert(groups[g].end(), groups[h].begin(), groups[h].end());
        size[g] += size[h];
        active.erase(active.begin() + std::ptrdiff_t(bestH));
    }
    std::vector<Group> result;
    result.reserve(active.size());
    for (size_t g : active)
        result.push_back(std::move(groups[g]));
    return result;
}

std::vector<Group> absorbSmallClusters(std::vector<Group> groups, Vectors vectors, const Configuration& configuration)
{
    const int minimum = std::max(int(std::ceil(double(vectors.size()) * configuration.minimumClusterFraction)),
                                 configuration.minimumClusterWindows);
    std::vector<Group> large;
    std::vector<Group> small;
    for (Group& group : groups)
        (int(group.size()) >= minimum ? large : small).push_back(std::move(group));
    if (small.empty())
        return large;
    if (large.empty()) {
        Group all;
        for (const Group& group : small)
            all.insert(all.end(), group.begin(), group.end());
        return {all};
    }
    std::vector<std::vector<float>> centroids;
    for (const Group& group : large)
        centroids.push_back(centroid(group, vectors));
    for (const Group& group : small) {
        const int target = nearest(centroid(group, vectors), centroids);
        large[size_t(target)].insert(large[size_t(target)].end(), group.begin(), group.end());
    }
    return large;
}

std::vector<Group> dissolveTransitionalClusters(std::vector<Group> groups, Vectors vectors,
                                                const Configuration& configuration)
{
    if (groups.size() < 3)
        return groups;
    const int count = int(vectors.size());
    std::vector<int> labels = labelsOf(groups, count);

    struct Run {
        int label;
        int first;
        int length;
    };
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i) {
        if (!runs.empty() && runs.back().label == labels[size_t(i)])
            ++runs.back().length;
        else
            runs.push_back({labels[size_t(i)], i, 1});
    }

    std::vector<bool> transitional(groups.size(), true);
    for (size_t r = 0; r < runs.size(); ++r) {
        const bool inner = r > 0 && r + 1 < runs.size();
        const bool brief = runs[r].length <= configuration.maxTransitionalRun;
        if (!inner || !brief || runs[r - 1].label == runs[r + 1].label)
            transitional[size_t(runs[r].label)] = false;
    }
    const auto transitionalCount = size_t(std::count(transitional.begin(), transitional.end(), true));
    if (transitionalCount == 0 || groups.size() - transitionalCount <= 1)
        return groups;

    std::vector<std::vector<float>> centroids;
    for (const Group& group : groups)
        centroids.push_back(centroid(group, vectors));
    for (size_t r = 1; r + 1 < runs.size(); ++r) {
        if (!transitional[size_t(runs[r].label)])
            continue;
        std::vector<int> candidates;
        if (!transitional[size_t(runs[r - 1].label)])
            candidates.push_back(runs[r - 1].label);
        if (!transitional[size_t(runs[r + 1].label)])
            candidates.push_back(runs[r + 1].label);
        for (int i = runs[r].first; i < runs[r].first + runs[r].length; ++i) {
            if (candidates.size() == 2) {
                const float previous = cosineDistance(vectors[size_t(i)], centroids[size_t(candidates[0])]);
                const float next = cosineDistance(vectors[size_t(i)], centroids[size_t(candidates[1])]);
                labels[size_t(i)] = next < previous ? candidates[1] : candidates[0];
            } else if (candidates.size() == 1) {
                labels[size_t(i)] = candidates[0];
            }
        }
    }
    std::vector<Group> kept;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (transitional[g])
            continue;
        Group members;
        for (int i = 0; i < count; ++i) {
            if (labels[size_t(i)] == int(g))
                members.push_back(i);
        }
        if (!members.empty())
            kept.push_back(std::move(members));
    }
    return kept;
}

std::optional<std::vector<Group>> mergeBySeparation(std::vector<Group> groups, Vectors rawVectors,
                                                    const Configuration& configuration, std::stop_token stop)
{
    std::vector<GroupStatistics> statistics;
    for (const Group& group : groups)
        statistics.emplace_back(group, rawVectors);
    const float deviationFloor = configuration.minimumDeviation * configuration.minimumDeviation;

    auto separation = [&](const GroupStatistics& a, const GroupStatistics& b) {
        if (!(a.count > 0 && b.count > 0))
            return 0.0f;
        float total = 0;
        for (size_t d = 0; d < a.sum.size(); ++d) {
            const float meanA = a.sum[d] / a.count;
            const float meanB = b.sum[d] / b.count;
            const float pooled = (std::max(0.0f, a.squares[d] - a.count * meanA * meanA)
                                  + std::max(0.0f, b.squares[d] - b.count * meanB * meanB))
                                 / (a.count + b.count);
            total += (meanA - meanB) * (meanA - meanB) / std::max(pooled, deviationFloor);
        }
        return std::sqrt(total);
    };

    while (groups.size() >= 2) {
        if (stop.stop_requested())
            return std::nullopt;
        size_t bestA = 0;
        size_t bestB = 1;
        float best = std::numeric_limits<float>::infinity();
        for (size_t a = 0; a < groups.size(); ++a) {
            for (size_t b = a + 1; b < groups.size(); ++b) {
                const float s = separation(statistics[a], statistics[b]);
                if (s < best) {
                    best = s;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (groups.size() <= size_t(configuration.maxSpeakers) && best >= configuration.separationThreshold)
            break;
        groups[bestA].insert(groups[bestA].end(), groups[bestB].begin(), groups[bestB].end());
        statistics[bestA].add(statistics[bestB]);
        groups.erase(groups.begin() + std::ptrdiff_t(bestB));
        statistics.erase(statistics.begin() + std::ptrdiff_t(bestB));
    }
    return groups;
}

std::vector<int> mergeSimilarCentroids(std::vector<int> labels, Vectors vectors, float threshold)
{
    for (;;) {
        std::vector<int> distinct(labels.begin(), labels.end());
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (distinct.size() < 2)
            return labels;
        std::vector<std::vector<float>> centroids;
        std::vector<int> counts;
        for (int label : distinct) {
            Group members;
            for (size_t i = 0; i < labels.size(); ++i) {
                if (labels[i] == label)
                    members.push_back(int(i));
            }
            centroids.push_back(centroid(members, vectors));
            counts.push_back(int(members.size()));
        }
        size_t bestA = 0;
        size_t bestB = 1;
        float best = -std::numeric_limits<float>::infinity();
        for (size_t a = 0; a < distinct.size(); ++a) {
            for (size_t b = a + 1; b < distinct.size(); ++b) {
                const float similarity = SpeakerEmbedding::cosineSimilarity(centroids[a], centroids[b]);
                if (similarity > best) {
                    best = similarity;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (!(best >= threshold))
            return labels;
        const bool aIsSmaller = counts[bestA] < counts[bestB];
        const int from = aIsSmaller ? distinct[bestA] : distinct[bestB];
        const int to = aIsSmaller ? distinct[bestB] : distinct[bestA];
        std::replace(labels.begin(), labels.end(), from, to);
    }
}

std::optional<std::vector<int>> cluster(Vectors vectors, const Configuration& configuration, std::stop_token stop)
{
    const int n = int(vectors.size());
    if (n == 0 || vectors.front().empty())
        return std::vector<int>{};
    if (n == 1)
        return std::vector<int>{0};

    const std::vector<std::vector<float>> working =
        configuration.standardizes ? standardize(vectors) : unitLength(vectors);

    auto groups = agglomerate(initialGroups(n, configuration.maxItems), working, configuration, stop);
    if (!groups)
        return std::nullopt;
    *groups = absorbSmallClusters(std::move(*groups), working, configuration);
    *groups = dissolveTransitionalClusters(std::move(*groups), working, configuration);
    groups = mergeBySeparation(std::move(*groups), vectors, configuration, stop);
    if (!groups)
        return std::nullopt;

    std::vector<int> labels = labelsOf(*groups, n);
    const int groupCount = int(groups->size());
    if (groupCount >= 2) {
        for (int round = 0; round < 2; ++round) {
            if (stop.stop_requested())
                return std::nullopt;
            const auto centroids = labelCentroids(labels, groupCount, working);
            for (int i = 0; i < n; ++i)
                labels[size_t(i)] = nearest(working[size_t(i)], centroids);
        }
    }
    if (configuration.centroidMergeThreshold)
        labels = mergeSimilarCentroids(std::move(labels), working, *configuration.centroidMergeThreshold);
    return relabelByFirstAppearance(labels);
}

} // namespace tessaro::SpeakerClustering
