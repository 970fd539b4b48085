/*
 * Turns an error number into fixed text by indexing a table in kernel_error order, so a new code
 * needs its text at the matching position.
 */
#include "kernel/outcome.h"

const char* find_err_mess(err_mess_type err) {
    static const char* const texts[KERNEL_ERROR_COUNT] = {
        "no error",
        "the modeller is not started on this thread",
        "a required argument is null",
        "an argument is degenerate or out of range",
        "the operation gave no result",
        "the modelling engine raised an exception",
        "the operation is not supported",
        "reading or writing save data failed",
        "the save data is malformed",
    };
    // The count itself, 9, is already out of range.
    if (err < 0 || err >= KERNEL_ERROR_COUNT) {
        return "unknown kernel error";
    }
    return texts[err];
}
