/* The calling convention of procedure-library routines.
 *
 * A routine is exported under its entry-point name: "WQ55IF_" plus the
 * routine's name for the 14-argument form, "ZVT13_" plus the routine's name
 * for the 16-argument form. Every argument is passed by address; integers are
 * 32-bit, reals 64-bit.
 *
 * The argument buffer is a run of 8-byte units. Argument k starts at unit
 * offsets[k] - QXPROC_BASE_INDEX (the offset tables hold unit indices plus the
 * language base index). A real takes one unit; an integer 4 bytes (a scalar
 * in the first 4 bytes of its unit, array elements every 4 bytes); a string
 * one 40-character blank-padded slot per element. The input dimension list
 * holds the sizes of the input arrays in argument order, the output list
 * those of the output arrays.
 *
 * Status: the failure word is 1 on entry; the routine leaves 0 when it
 * succeeded and any other value when it did not (it may say why through the
 * services' message function).
 *
 * Derivatives (call type 4): one entry per pair of output element and input
 * value, output element by output element; an input value is one element of
 * an array input or one scalar input (constants included). In the 16-argument
 * form entry k belongs to output element rows[k] and input value columns[k],
 * both from 1.
 */
#ifndef QXPROC_ABI_H
#define QXPROC_ABI_H

#ifdef __cplusplus
extern "C" {
#endif

/* Call types as the routine receives them. */
enum {
  QXPROC_CALL_RESIDUAL = 0,
  QXPROC_CALL_PRECALL = 1,
  QXPROC_CALL_POSTCALL = 2,
  QXPROC_CALL_DERIVATIVE = 4
};

/* Added to every stored offset. */
#define QXPROC_BASE_INDEX 1
/* Bytes of one string slot. */
#define QXPROC_STRING_SLOT 40

/* The 14-argument form. */
typedef void (*QxProcRoutine14)(double* inputs, const int* inDims, double* outputs,
                                const int* outDims, const int* inOffsets, const int* outOffsets,
                                int* ifail, int* iword, double* rwork, int* lrwork,
                                double* derivatives, const int* nOutputs, const int* nInputValues,
                                const int* callType);

/* The 16-argument form. */
typedef void (*QxProcRoutine16)(const int* callType, double* inputs, const int* inDims,
                                double* outputs, const int* outDims, const int* inOffsets,
                                const int* outOffsets, int* iword, double* rwork, int* lrwork,
                                const int* nDerivatives, const int* derivRows,
                                const int* derivColumns, int* scratch, double* derivatives,
                                int* ifail);

/* What the runtime offers a procedure library while one of its routines runs:
 * the components of the calling procedure's component list (names from 0, in
 * the list's order; 0 and null outside a call) and a sink for the text that
 * explains a failure. */
typedef struct QxProcServices {
  int version;
  int (*componentCount)(void);
  const char* (*componentName)(int index);
  void (*failureMessage)(const char* text);
} QxProcServices;

#define QXPROC_SERVICES_VERSION 1

/* Optional entry of a procedure library: called once after loading. */
typedef void (*QxProcAttachFn)(const QxProcServices* services);
#define QXPROC_ATTACH_ENTRY "QXPROC_Attach"

#ifdef __cplusplus
}
#endif

#endif
