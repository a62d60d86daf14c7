#pragma once
// A control record's layout written once: each field's offset, its struct member and its kind.
// The reader and the writer both come from the list, and a compile-time check proves the fields
// follow each other without gaps or overlaps up to the record's size.
#include "platform/io/binrecord.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstddef>

namespace ledger::rozlozeni {

template <typename T>
struct Pole {
    int offset;
    int sirka; // bytes
    void (*cti)(const io::BinRecord &, int, T &);
    void (*zapis)(io::BinRecord &, int, const T &);
};

namespace detail {
template <typename>
struct Clen;
template <typename C, typename V>
struct Clen<V C::*> {
    using Trida = C;
    using Typ = V;
};
template <auto M>
using Trida = typename Clen<decltype(M)>::Trida;
template <auto M>
constexpr std::size_t kPocet = std::tuple_size_v<typename Clen<decltype(M)>::Typ>;

// An unchanged text keeps its bytes, the undefined tail behind the length included.
inline void zapisText(io::BinRecord &r, int off, int kapacita, const QString &text)
{
    if (r.shortString(off, kapacita) != text)
        r.setShortString(off, kapacita, text);
}
} // namespace detail

// A short string of `kapacita` characters (kapacita + 1 bytes).
template <auto M, int kapacita>
constexpr Pole<detail::Trida<M>> text(int offset)
{
    using T = detail::Trida<M>;
    return {offset, kapacita + 1, [](const io::BinRecord &r, int off, T &t) { t.*M = r.shortString(off, kapacita); },
            [](io::BinRecord &r, int off, const T &t) { detail::zapisText(r, off, kapacita, t.*M); }};
}

// An array of short strings lying one after another.
template <auto M, int kapacita>
constexpr Pole<detail::Trida<M>> texty(int offset)
{
    using T = detail::Trida<M>;
    constexpr int n = int(detail::kPocet<M>);
    return {offset, n * (kapacita + 1),
            [](const io::BinRecord &r, int off, T &t) {
                for (int i = 0; i < n; ++i)
                    (t.*M)[std::size_t(i)] = r.shortString(off + i * (kapacita + 1), kapacita);
            },
            [](io::BinRecord &r, int off, const T &t) {
                for (int i = 0; i < n; ++i)
                    detail::zapisText(r, off + i * (kapacita + 1), kapacita, (t.*M)[std::size_t(i)]);
            }};
}

// A Boolean in one byte.
template <auto M>
constexpr Pole<detail::Trida<M>> logicka(int offset)
{
    using T = detail::Trida<M>;
    return {offset, 1, [](const io::BinRecord &r, int off, T &t) { t.*M = r.boolean(off); },
            [](io::BinRecord &r, int off, const T &t) { r.setBoolean(off, t.*M); }};
}

// A 16-bit signed whole number.
template <auto M>
constexpr Pole<detail::Trida<M>> cislo(int offset)
{
    using T = detail::Trida<M>;
    return {offset, 2, [](const io::BinRecord &r, int off, T &t) { t.*M = r.i16(off); },
            [](io::BinRecord &r, int off, const T &t) { r.setI16(off, t.*M); }};
}

// An array of 16-bit signed whole numbers lying one after another.
template <auto M>
constexpr Pole<detail::Trida<M>> cisla(int offset)
{
    using T = detail::Trida<M>;
    constexpr int n = int(detail::kPocet<M>);
    return {offset, 2 * n,
            [](const io::BinRecord &r, int off, T &t) {
                for (int i = 0; i < n; ++i)
                    (t.*M)[std::size_t(i)] = r.i16(off + 2 * i);
            },
            [](io::BinRecord &r, int off, const T &t) {
                for (int i = 0; i < n; ++i)
                    r.setI16(off + 2 * i, (t.*M)[std::size_t(i)]);
            }};
}

// An array of one-byte Booleans.
template <auto M>
constexpr Pole<detail::Trida<M>> logicke(int offset)
{
    using T = detail::Trida<M>;
    constexpr int n = int(detail::kPocet<M>);
    return {offset, n,
            [](const io::BinRecord &r, int off, T &t) {
                for (int i = 0; i < n; ++i)
                    (t.*M)[std::size_t(i)] = r.boolean(off + i);
            },
            [](io::BinRecord &r, int off, const T &t) {
                for (int i = 0; i < n; ++i)
                    r.setBoolean(off + i, (t.*M)[std::size_t(i)]);
            }};
}

// True when the fields cover the record from offset 0 to `velikost`, in order, without gaps.
template <typename T, std::size_t N>
constexpr bool souvisle(const std::array<Pole<T>, N> &pole, int velikost)
{
    int konec = 0;
    for (const Pole<T> &p : pole) {
        if (p.offset != konec)
            return false;
        konec += p.sirka;
    }
    return konec == velikost;
}

// The struct keeps the bytes it was read from (T::puvodni), so padding goes back unchanged.
template <typename T, std::size_t N>
T cti(const io::BinRecord &r, const std::array<Pole<T>, N> &pole)
{
    T t;
    t.puvodni = r.bytes();
    for (const Pole<T> &p : pole)
        p.cti(r, p.offset, t);
    return t;
}

template <typename T, std::size_t N>
io::BinRecord zapis(const T &t, const std::array<Pole<T>, N> &pole)
{
    io::BinRecord r(T::kVelikost);
    if (t.puvodni.size() == T::kVelikost)
        r.setBytes(t.puvodni);
    for (const Pole<T> &p : pole)
        p.zapis(r, p.offset, t);
    return r;
}

// The record of a control file; a missing file is first written with T::vychozi(). A file of
// another size, or one that cannot be read, is reported with its path and never replaced.
template <typename T>
io::Result<T> ctiNeboZaloz(const QString &path)
{
    if (!QFile::exists(path)) {
        const io::Status s = T::vychozi().doZaznamu().save(path);
        if (!s)
            return io::Result<T>::failure(s.error());
    }
    const io::Result<io::BinRecord> r = io::BinRecord::load(path, T::kVelikost);
    if (!r)
        return io::Result<T>::failure(r.error());
    return T::zeZaznamu(r.value());
}

} // namespace ledger::rozlozeni
