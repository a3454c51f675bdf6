/*
 * Gives callers one shared table, built on the first call.
 */
#include "archive/ZipNameTable.h"

namespace archive {

ZipNameTable& ZipNameTable::Instance() {
    static ZipNameTable table;
    return table;
}

}  // namespace archive
