#pragma once
// The kept runs of a long plain text (book::KeptRuns) in stream 4 of its side file, which
// readers that do not know the stream leave alone. Little-endian, from stream byte 0:
//
//   0  uint64  the file's size in bytes
//   8  int64   its modification time: seconds since the epoch
//  16  uint32  and nanoseconds
//  20  uint32  the Encode it was decoded with
//  24  uint32  the number of runs, N
//  28  N uint32  the units of each run
//
// The stream is read by N, as the lists are read by their counts: a shorter rewrite leaves
// the old tail behind it.

#include "annotations/AnnotationStore.h"
#include "book/KeptRuns.h"

namespace annotations {

// The runs the store keeps; empty when it keeps none, or ones no book can have (more runs
// than the longest book is cut into, a stream shorter than its count, more units than a
// book holds).
book::KeptRuns ReadKeptRuns(AnnotationStore& store);
// Writes `runs` over the stream; false, with the stream taken away, when the store could
// not take it all (the runs are only a shortcut: no half of them is left behind).
bool WriteKeptRuns(AnnotationStore& store, const book::KeptRuns& runs);

}  // namespace annotations
