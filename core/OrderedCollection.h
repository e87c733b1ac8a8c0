#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

// The records of a log in the user's order. Each record stays in one slot of
// the storage for as long as it is in the collection; the order is a list of
// slots. Reordering a long log then moves four bytes a record instead of the
// records and their texts, and the keys for a sort can be read by walking the
// storage in the order it lies in memory, which is what keeps sorting 100,000
// records close to ten times the cost of sorting 10,000.
//
// Apart from the slot access used by the orderings, it behaves like a vector
// of records: positions, iteration and equality all follow the order.
template <class T> class OrderedCollection {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;

    template <bool Const> class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using Owner = std::conditional_t<Const, const OrderedCollection, OrderedCollection>;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iterator() = default;
        Iterator(Owner* owner, difference_type position) : owner_(owner), position_(position) {}
        operator Iterator<true>() const requires(!Const) { return {owner_, position_}; }

        reference operator*() const { return (*owner_)[static_cast<size_type>(position_)]; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }

        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) { return {owner_, position_++}; }
        Iterator& operator--() {
            --position_;
            return *this;
        }
        Iterator operator--(int) { return {owner_, position_--}; }
        Iterator& operator+=(difference_type n) {
            position_ += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            position_ -= n;
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return a.position_ - b.position_;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.position_ == b.position_;
        }
        friend auto operator<=>(const Iterator& a, const Iterator& b) {
            return a.position_ <=> b.position_;
        }

        difference_type position() const { return position_; }

    private:
        Owner* owner_ = nullptr;
        difference_type position_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedCollection() = default;
    explicit OrderedCollection(size_type count);
    OrderedCollection(size_type count, const T& record);
    OrderedCollection(std::initializer_list<T> records);
    // A copy lies in memory in its own order.
    OrderedCollection(const OrderedCollection& other);
    OrderedCollection& operator=(const OrderedCollection& other);
    OrderedCollection(OrderedCollection&&) noexcept = default;
    OrderedCollection& operator=(OrderedCollection&&) noexcept = default;

    size_type size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    T& operator[](size_type position) { return storage_[slots_[position]]; }
    const T& operator[](size_type position) const { return storage_[slots_[position]]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, static_cast<difference_type>(size())}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<difference_type>(size())}; }

    void reserve(size_type count);
    void clear();
    void push_back(const T& record);
    void push_back(T&& record);
    // Removes the record at the position; the last slot's record moves into
    // the freed slot so that the storage stays without holes.
    iterator erase(const_iterator position);

    // For the orderings: the records in slot order (as they lie in memory),
    // and the slot of each position.
    const std::vector<T>& slotRecords() const { return storage_; }
    std::vector<T>& slotRecords() { return storage_; }
    const std::vector<std::uint32_t>& slots() const { return slots_; }
    // Position k then holds the record that was at position order[k]; order
    // must list every position once.
    void reorder(const std::vector<std::size_t>& order);

    friend bool operator==(const OrderedCollection& a, const OrderedCollection& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_type i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) {
                return false;
            }
        }
        return true;
    }

private:
    void appendSlot();
    // Slot k at position k, for storage that was just laid out in order.
    static std::vector<std::uint32_t> SlotsInOrder(size_type count);

    std::vector<T> storage_;
    std::vector<std::uint32_t> slots_;
    // The previous order, kept so that reordering does not allocate.
    std::vector<std::uint32_t> spareSlots_;
};

template <class T> OrderedCollection<T>::OrderedCollection(size_type count) : storage_(count) {
    slots_ = SlotsInOrder(storage_.size());
}

template <class T>
OrderedCollection<T>::OrderedCollection(size_type count, const T& record)
    : storage_(count, record) {
    slots_ = SlotsInOrder(storage_.size());
}

template <class T>
OrderedCollection<T>::OrderedCollection(std::initializer_list<T> records) : storage_(records) {
    slots_ = SlotsInOrder(storage_.size());
}

template <class T> OrderedCollection<T>::OrderedCollection(const OrderedCollection& other) {
    *this = other;
}

template <class T>
OrderedCollection<T>& OrderedCollection<T>::operator=(const OrderedCollection& other) {
    if (this == &other) {
        return *this;
    }
    std::vector<T> storage;
    storage.reserve(other.size());
    for (const T& record : other) {
        storage.push_back(record);
    }
    std::vector<std::uint32_t> slots = SlotsInOrder(storage.size());
    // Nothing can fail from here on: a failed copy leaves this one as it was.
    storage_.swap(storage);
    slots_.swap(slots);
    return *this;
}

template <class T> void OrderedCollection<T>::reserve(size_type count) {
    storage_.reserve(count);
    slots_.reserve(count);
}

template <class T> void OrderedCollection<T>::clear() {
    storage_.clear();
    slots_.clear();
}

template <class T> std::vector<std::uint32_t> OrderedCollection<T>::SlotsInOrder(size_type count) {
    std::vector<std::uint32_t> slots(count);
    for (size_type i = 0; i < count; ++i) {
        slots[i] = static_cast<std::uint32_t>(i);
    }
    return slots;
}

template <class T> void OrderedCollection<T>::appendSlot() {
    slots_.push_back(static_cast<std::uint32_t>(storage_.size() - 1));
}

template <class T> void OrderedCollection<T>::push_back(const T& record) {
    slots_.reserve(slots_.size() + 1); // nothing half-added if this throws
    storage_.push_back(record);
    appendSlot();
}

template <class T> void OrderedCollection<T>::push_back(T&& record) {
    slots_.reserve(slots_.size() + 1);
    storage_.push_back(std::move(record));
    appendSlot();
}

template <class T>
typename OrderedCollection<T>::iterator OrderedCollection<T>::erase(const_iterator position) {
    const auto at = static_cast<size_type>(position.position());
    const std::uint32_t freed = slots_[at];
    slots_.erase(slots_.begin() + position.position());
    const auto last = static_cast<std::uint32_t>(storage_.size() - 1);
    if (freed != last) {
        storage_[freed] = std::move(storage_[last]);
        for (std::uint32_t& slot : slots_) {
            if (slot == last) {
                slot = freed;
                break;
            }
        }
    }
    storage_.pop_back();
    return {this, position.position()};
}

template <class T> void OrderedCollection<T>::reorder(const std::vector<std::size_t>& order) {
    spareSlots_.clear();
    spareSlots_.reserve(order.size());
    for (const std::size_t position : order) {
        spareSlots_.push_back(slots_[position]);
    }
    slots_.swap(spareSlots_);
}
