#!/usr/bin/python3
"""Prints a workbook in UTF-8: each sheet's name, its rows with "s:" before a text and "n:" before a number, and the
widths of its columns (the margin that the file adds to them included)."""
import sys

import openpyxl

for sheet in openpyxl.load_workbook(sys.argv[1]):
    print(sheet.title)
    for row in sheet.iter_rows():
        print("|".join("" if cell.value is None else f"{cell.data_type}:{cell.value}" for cell in row))
    for first, column in sheet.column_dimensions.items():
        print(f"columns {column.min} to {column.max}: {column.width:.2f}")
