// Defaults of the sanitizers in every test program; ASAN_OPTIONS adds to
// them.
//
// intercept_tls_get_addr=0: the leak checker's record of a thread's dynamic
// thread-local blocks expects the header glibc 2.19 put before each block.
// Later glibc has none, so a block that happens to start 16 bytes into a page
// (Mesa's software renderer makes such blocks in every drawing test) is
// recorded with a made-up range, and the checker's tracer crashes on it at
// exit ("Tracer caught signal 11"), as often as the addresses fall that way.
// The blocks are heap blocks that the checker still reaches from the thread's
// descriptor, so leaving them unrecorded hides no pointer.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
