// A fixed array indexed from 1, as the stages number their items (noodle 1 to 4).
// An index outside 1..N throws, as the steps table's done flags do.
#pragma once

#include <array>
#include <cstddef>

template <class T, std::size_t N>
class OneBased {
public:
    T& operator[](std::size_t k) { return items_.at(k - 1); }
    const T& operator[](std::size_t k) const { return items_.at(k - 1); }
    static constexpr std::size_t size() { return N; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, N> items_{};
};
