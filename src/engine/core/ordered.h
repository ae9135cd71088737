#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// Containers that are walked in insertion order, so that the game never depends on a hash or an address.
// They search linearly, which is fastest for the handful of entries that the game keeps in them. As with a
// vector, adding or erasing an entry invalidates pointers to the others.
namespace engine {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) {
        for (const Entry& entry : list) (*this)[entry.first] = entry.second;
    }

    /// Appends a default value when the key is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value()).second;
    }
    /// Null when the key is absent.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> list) {
        for (const T& item : list) insert(item);
    }

    /// Keeps only the items that `other` holds too.
    void IntersectWith(const OrderedSet& other) {
        std::erase_if(items, [&](const T& item) { return !other.contains(item); });
    }

    /// Whether the item was new.
    bool insert(const T& item) {
        if (contains(item)) return false;
        items.push_back(item);
        return true;
    }
    bool contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    bool erase(T item) { return std::erase(items, item) > 0; }
    void clear() { items.clear(); }
    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
};

}  // namespace engine
