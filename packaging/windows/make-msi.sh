#!/usr/bin/env bash
# Makes the Windows installer from an installed tree: wixl-heat lists the tree's files as
# components, wixl builds the MSI of the product description and that list. wixl takes the files
# by paths relative to the folder it runs in, so it runs in the installer's own folder.
# Usage: make-msi.sh INSTALLED_TREE PRODUCT_WXS ICON OUTPUT_MSI
set -euo pipefail
tree=$(cd "$1" && pwd) product=$2 icon=$3 output=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$tree" "$work/tree"
cp "$icon" "$work/tredlix.ico"
cp "$product" "$work/product.wxs"
(cd "$tree" && find "$PWD" -type f | LC_ALL=C sort) |
  wixl-heat -p "$tree/" --directory-ref INSTALLDIR --component-group ProgramFiles --var var.Tree --win64 \
    >"$work/files.wxs"
(cd "$work" && wixl --arch x64 -D Tree=tree -D Win64=yes -o installer.msi product.wxs files.wxs)
mv "$work/installer.msi" "$output"
