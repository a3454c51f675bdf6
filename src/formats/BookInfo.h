#pragma once
// The book-information block of a packaged book: nine labelled fields (title, author, ...),
// each stored as the units 0x0005, its field number, its value, 0x0005.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

inline constexpr std::size_t kBookInfoFields = 9;
// Units of a value that are kept; the rest of a longer one is dropped.
inline constexpr std::size_t kLongestInfoValue = 999;
inline constexpr char16_t kInfoMark = 0x0005;

using BookInfoValues = std::array<std::u16string, kBookInfoFields>;

// The fields a markup book's metadata fills, by their numbers among the nine.
enum BookInfoField : std::size_t { kInfoTitle = 0, kInfoAuthor = 1, kInfoPublisher = 2, kInfoDate = 3,
                                   kInfoIsbn = 4, kInfoNote = 7 };

// Sets field `field` to `utf8`, cut to the longest value kept.
void PutInfoValue(BookInfoValues& values, BookInfoField field, std::string_view utf8);

// Reads a block fed in pieces of whole units. Units outside a field are skipped; a field
// whose number is not one of the nine, and one whose closing mark the block lacks, is
// dropped.
class BookInfoScanner {
public:
    void Feed(const char16_t* units, std::size_t count);
    const BookInfoValues& values() const { return values_; }

private:
    enum class Stage { kOutside, kNumber, kValue };
    void Step(char16_t unit);

    BookInfoValues values_;
    Stage stage_ = Stage::kOutside;
    char16_t field_ = 0;
    std::u16string value_;
};

// The values of the open packaged book's information block (entry 1, when it is one), or
// the open chapter book's information; all empty when the book is neither or has none.
BookInfoValues LoadBookInfo(input::BookInput& file, const PackageState& package);

}  // namespace formats
