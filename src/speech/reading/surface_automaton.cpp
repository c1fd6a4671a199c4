// surface_automaton.cpp: the trie of reversed forms, its failure links in breadth-first order, and the backward scan.
#include "speech/reading/surface_automaton.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Nodes and characters both start at 1 in a key, so that 0 stays free.
std::uint64_t edgeKey(int node, char16_t c)
{
    // The character, plus one, can reach 0x10000, so it takes 17 bits and the node sits above
    // them: the root's edge by 'A' (0x41) is 1 << 17 | 0x42 = 0x20042.
    return (std::uint64_t(node) + 1) << 17 | (std::uint64_t(c) + 1);
}

int keyNode(std::uint64_t key)
{
    return int((key >> 17) - 1);
}

char16_t keyChar(std::uint64_t key)
{
    return char16_t((key & 0x1FFFF) - 1);
}

} // namespace

// Probes linearly from the hashed place and returns either the key's own slot or the free one
// where it belongs. The mask needs a table size that is a power of two, and the loop ends only
// because add() keeps slots free.
size_t SurfaceAutomaton::slot(std::uint64_t key) const
{
    const size_t mask = buildingKey_.size() - 1;
    size_t at = size_t(key * 0x9E3779B97F4A7C15u >> 20) & mask;
    while (buildingKey_[at] != 0 && buildingKey_[at] != key)
        at = (at + 1) & mask;
    return at;
}

bool SurfaceAutomaton::add(QStringView surface)
{
    int node = kRoot;
    for (qsizetype k = surface.size() - 1; k >= 0; --k) {
        const std::uint64_t key = edgeKey(node, surface[k].unicode());
        size_t at = slot(key);
        if (buildingKey_[at] == 0) {
            // form_.size() is one more than the number of edges, so the table doubles before it
            // gets over half full: with 16 slots and 8 nodes, the eighth edge moves everything to
            // 32.
            if (2 * form_.size() >= buildingKey_.size()) {
                std::vector<std::uint64_t> keys(2 * buildingKey_.size());
                std::vector<int> tos(keys.size());
                keys.swap(buildingKey_);
                tos.swap(buildingTo_);
                for (size_t old = 0; old < keys.size(); ++old)
                    if (keys[old] != 0) {
                        const size_t to = slot(keys[old]);
                        buildingKey_[to] = keys[old];
                        buildingTo_[to] = tos[old];
                    }
                // The slot found before the doubling belongs to the old table.
                at = slot(key);
            }
            buildingKey_[at] = key;
            buildingTo_[at] = int(form_.size());
            form_.push_back(-1);
        }
        node = buildingTo_[at];
    }
    if (form_[size_t(node)] >= 0)
        return false;
    form_[size_t(node)] = count_++;
    return true;
}

// Turns the hash table into edge lists sorted by character, then walks the trie to set fail_ and
// longest_.
void SurfaceAutomaton::finish()
{
    const size_t nodes = form_.size();
    // Each node's edges are counted one place up, so that the running sum gives the starts: four
    // nodes, with two edges from the root and one from node 1, give 0, 2, 3, 3, 3.
    edgeStart_.assign(nodes + 1, 0);
    for (std::uint64_t key : buildingKey_)
        if (key != 0)
            ++edgeStart_[size_t(keyNode(key)) + 1];
    for (size_t k = 0; k < nodes; ++k)
        edgeStart_[k + 1] += edgeStart_[k];
    edges_.resize(nodes - 1); // every node but the root has the one edge that leads to it
    // A copy of the starts serves as write positions, leaving edgeStart_ intact.
    std::vector<int> next(edgeStart_.begin(), edgeStart_.end() - 1);
    for (size_t at = 0; at < buildingKey_.size(); ++at)
        if (const std::uint64_t key = buildingKey_[at]; key != 0)
            edges_[size_t(next[size_t(keyNode(key))]++)] = {keyChar(key), buildingTo_[at]};
    buildingKey_ = {};
    buildingTo_ = {};
    // child() searches by halves and needs this order.
    for (size_t k = 0; k < nodes; ++k)
        std::sort(edges_.begin() + edgeStart_[k], edges_.begin() + edgeStart_[k + 1],
                  [](const Edge& a, const Edge& b) { return a.c < b.c; });

    // Breadth first, so that a node's suffix links are made before its children's.
    fail_.assign(nodes, kRoot);
    longest_.assign(nodes, -1);
    std::vector<int> order{kRoot};
    order.reserve(nodes);
    for (size_t at = 0; at < order.size(); ++at) {
        const int node = order[at];
        const int form = form_[size_t(node)];
        // A node's own form is longer than any of its suffixes; failing that, the answer comes
        // from the suffix node, which is shallower and so already done.
        longest_[size_t(node)] = form >= 0 || node == kRoot ? form : longest_[size_t(fail_[size_t(node)])];
        for (int e = edgeStart_[size_t(node)]; e < edgeStart_[size_t(node) + 1]; ++e) {
            const auto [c, to] = edges_[size_t(e)];
            // The root's children keep the root as their link; looked up from the root, each would
            // find itself and scan() could loop for ever.
            if (node != kRoot) {
                int suffix = fail_[size_t(node)];
                int next;
                while ((next = child(suffix, c)) < 0 && suffix != kRoot)
                    suffix = fail_[size_t(suffix)];
                fail_[size_t(to)] = next >= 0 ? next : kRoot;
            }
            order.push_back(to);
        }
    }
}

int SurfaceAutomaton::child(int node, char16_t c) const
{
    int low = edgeStart_[size_t(node)];
    int high = edgeStart_[size_t(node) + 1];
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (edges_[size_t(mid)].c < c)
            low = mid + 1;
        else
            high = mid;
    }
    return low < edgeStart_[size_t(node) + 1] && edges_[size_t(low)].c == c ? edges_[size_t(low)].to : -1;
}

int SurfaceAutomaton::find(QStringView surface) const
{
    int node = kRoot;
    // Follows no failure links, so a single missing edge means the form is absent.
    for (qsizetype k = surface.size() - 1; k >= 0 && node >= 0; --k)
        node = child(node, surface[k].unicode());
    return node >= 0 ? form_[size_t(node)] : -1;
}

template <typename At>
void SurfaceAutomaton::scan(QStringView text, At at) const
{
    // With 東京 as 0 and 東京駅 as 1, the text 東京駅前 falls back to the root at 前, then goes down through
    // 駅 and 京 to 東, which reports 1; the other places report -1.
    int node = kRoot;
    for (qsizetype k = text.size() - 1; k >= 0; --k) {
        const char16_t c = text[k].unicode();
        int next;
        while ((next = child(node, c)) < 0 && node != kRoot)
            node = fail_[size_t(node)];
        node = next >= 0 ? next : kRoot;
        at(k, longest_[size_t(node)]);
    }
}

std::vector<int> SurfaceAutomaton::longestFrom(QStringView text) const
{
    std::vector<int> out(size_t(text.size()), -1);
    scan(text, [&](qsizetype place, int form) { out[size_t(place)] = form; });
    return out;
}

int SurfaceAutomaton::longestPrefix(QStringView text) const
{
    // The scan ends at place 0, so the last value written is the one for the whole text; an empty
    // text leaves -1.
    int out = -1;
    scan(text, [&](qsizetype, int form) { out = form; });
    return out;
}

} // namespace tarvelo
