#pragma once
// The request of new seam numbers between the numbering dialog and the new-numbers dialog, and
// what the new-numbers dialog calls back in its opener.
#include <cstdint>

struct PARAMNEWNUM {
  int32_t iColumn = 2;          // table column of the seam numbers
  int32_t iStrStart = -1;       // in: the current row (-1 none); out: the first row to renumber
  int32_t iStrEnd = 0;          // in: the row count; out: the last row to renumber
  int32_t iNumStart = 0;        // the new number; 0 removes the numbers
  int32_t iType = 0;            // 0 all rows, 1 from a row to the end, 2 a range, -1 none
  bool bTypeConstNum = false;   // the same number for every row
  bool bSetOdin = true;         // identical-seam designations follow the designation they repeat
};

// The numbering dialog as the new-numbers dialog reaches it: Apply renumbers at once.
class NewNumbersOpener {
 public:
  virtual void SetNewNumOfDlgNewNum() = 0;

 protected:
  ~NewNumbersOpener() = default;
};
