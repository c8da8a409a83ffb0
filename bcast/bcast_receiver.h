/* The receiver side of BCASTDLL.DLL, for the suite's modules.
 *
 * A module registers a receiver under a class name with a handler; from then on
 * every broadcast that reaches the receiver (to all, to its class, or to its
 * number) calls the handler with the message number, wParam and lParam, and the
 * handler's answer goes back to the sender.
 *
 * Threading: each receiver has a thread of the library that waits for requests
 * and calls the handler, one request at a time; the host program need not run any
 * loop of its own. The handler therefore runs on that thread, not on the host's
 * main thread: it must be safe to call from there (hand the work to the main
 * thread and answer at once when in doubt). All signals are blocked on the
 * library's threads, so the host's signal handling is left as it was.
 * A handler that takes longer than the sender waits (at most 500 ms) counts as no
 * answer for that broadcast.
 *
 * Unregister every receiver before unloading the library. A receiver may be
 * unregistered from inside its own handler; it then ends when the handler returns.
 */
#ifndef BCAST_RECEIVER_H
#define BCAST_RECEIVER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The handler's answers. */
#define BCAST_ANSWER_NONE 0  /* not for me / left alone: no answer */
#define BCAST_ANSWER_BUSY 1  /* for me, but busy now */
#define BCAST_ANSWER_TAKEN 2 /* I took the request */

typedef int32_t (*BcastHandler)(void *context, uint16_t message, uint16_t wParam, int32_t lParam);

typedef struct BcastReceiver BcastReceiver;

/* Registers a receiver of the class `className` (a NUL-terminated text of up to
 * 255 WIN1252 bytes; classes are compared with the letters a-z / A-Z folded).
 * Returns NULL when the runtime directory cannot be used or the name is too long. */
BcastReceiver *BcastRegisterReceiver(const char *className, BcastHandler handler, void *context);

/* The receiver's number (1 or more), unique among the user's receivers while it lives. */
int32_t BcastReceiverNumber(const BcastReceiver *receiver);

/* Stops the receiver, waits for a handler that is running, removes it; NULL is ignored. */
void BcastUnregisterReceiver(BcastReceiver *receiver);

/* The number (0xC000 to 0xFFFF) of a registered message named in UTF-8, the same
 * as the suite's RegisterWindowMessageW gives; 0 on any failure. */
uint32_t BcastRegisterMessage(const char *nameUtf8);

#ifdef __cplusplus
}
#endif

#endif
