// Result of every api_* call: error number 0 is success.
#ifndef KAVO_KERNEL_OUTCOME_H
#define KAVO_KERNEL_OUTCOME_H

#include "KAVOExport.h"
#include "kernel/acis_object.h"

typedef int err_mess_type;

// Error numbers of the kernel stand-in. find_err_mess gives their texts.
enum kernel_error : err_mess_type {
    KERNEL_OK = 0,
    KERNEL_NOT_STARTED = 1,       // an api_* call on a thread whose modeller is not started
    KERNEL_NULL_ARGUMENT = 2,     // a required entity or value was null
    KERNEL_BAD_ARGUMENT = 3,      // degenerate or out-of-range input
    KERNEL_OPERATION_FAILED = 4,  // the modelling operation reported no result
    KERNEL_EXCEPTION = 5,         // the modelling engine raised an exception
    KERNEL_NOT_SUPPORTED = 6,     // the call shape is not available
    KERNEL_IO_ERROR = 7,          // reading or writing save data failed
    KERNEL_BAD_DATA = 8,          // save data is malformed
    KERNEL_ERROR_COUNT
};

class KAVO_API outcome {
  public:
    outcome() = default;
    explicit outcome(err_mess_type err) : m_err(err) {}

    logical ok() const { return m_err == 0 ? TRUE : FALSE; }
    err_mess_type error_number() const { return m_err; }

  private:
    err_mess_type m_err = 0;
};

// Text of an error number; never null (unknown numbers give a generic text).
const char* find_err_mess(err_mess_type err);

#endif
