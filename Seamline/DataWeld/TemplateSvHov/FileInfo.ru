<?xml version="1.0" encoding="UTF-8"?>
<library displayName="Шаблоны обозначений швов"/>
