// surface_automaton.h: an Aho–Corasick automaton over written forms, built backwards, that finds at
// every place of a text the longest form starting there in one pass.
#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace tarvelo {

// The forms are numbered in the order they are added. The automaton holds the forms written
// backwards and reads a text from its end, so that at each place it knows the forms the rest of
// the text starts with: the search is linear in the text, however many and however long the
// forms are, and building is linear in the forms' length. Characters are UTF-16 code units.
class SurfaceAutomaton {
public:
    // Adds a form (not empty) as number count(); false, and nothing added, when it is there already.
    bool add(QStringView surface);
    // Makes the links the search needs; the search and find() hold only after it, and nothing
    // is added after it.
    void finish();

    int count() const { return count_; }
    // The number of exactly this form, or -1.
    int find(QStringView surface) const;
    // For each place of the text, the number of the longest form that starts there, or -1.
    std::vector<int> longestFrom(QStringView text) const;
    // The number of the longest form the text starts with, or -1.
    int longestPrefix(QStringView text) const;

private:
    struct Edge {
        char16_t c;
        int to;
    };
    static constexpr int kRoot = 0;

    int child(int node, char16_t c) const;
    // The slot of the edge from the node by the character in the table of edges being built.
    size_t slot(std::uint64_t key) const;
    // Reads the text from its end; at each place, at(place, number of the longest form there).
    template <typename At>
    void scan(QStringView text, At at) const;

    int count_ = 0;
    // A node stands for a string read backwards: the end of a form, first character last.
    std::vector<int> form_{-1}; // the form the node's string is, or -1
    // Until finish(): the edges by node and character, in a table of open addressing twice
    // their number or more (a key of 0 is free: no edge leads to the root).
    std::vector<std::uint64_t> buildingKey_ = std::vector<std::uint64_t>(16);
    std::vector<int> buildingTo_ = std::vector<int>(16);
    // The edges of node k, by character: edges_[edgeStart_[k]] up to edges_[edgeStart_[k + 1]].
    std::vector<int> edgeStart_{0, 0};
    std::vector<Edge> edges_;
    std::vector<int> fail_{kRoot};  // the node of the longest proper suffix of the node's string
    std::vector<int> longest_{-1}; // the longest form among the node's string and its suffixes, or -1
};

} // namespace tarvelo
