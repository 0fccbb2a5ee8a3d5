#pragma once
// How the process keeps the memory it frees.

namespace platform {

// Keeps freed memory for reuse instead of handing it back to the system at
// once. A page makes many short-lived buffers (a compressor's tables for
// each picture and font, each picture's bytes); returned and asked for
// again, each would be mapped and zeroed anew, which cost a tenth of the
// time of making a PDF. Up to some megabytes stay with the process. Call
// it first thing in main; it does nothing where the C library has no such
// setting.
void keepFreedMemoryForReuse();

} // namespace platform
